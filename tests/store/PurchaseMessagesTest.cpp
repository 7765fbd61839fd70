// What a player reads after pressing a buy button: the catalogue's two messages, and the payment path's
// "not available" on the desktop, through the scene's window manager.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/SceneManager.h"
#include "player/SlotPlayer.h"
#include "screens/WarningMessController.h"
#include "screens/WindowFixture.h"
#include "store/DesktopPurchaseService.h"
#include "store/IAPshop.h"
#include "store/PurchaseEvents.h"
#include "store/Purchaser.h"
#include "store/StorePurchase.h"

namespace Tarvo {
namespace {

class PurchaseMessages : public WindowFixture {
protected:
    void SetUp() override {
        // The base goes first, since the spawn below uses its game.
        WindowFixture::SetUp();
        player = &game.Spawn<SlotPlayer>("Player", [](SlotPlayer& p) { p.defCoinsCount = 100; });
        game.RunFrames(1);
    }
    // Builds a store with one product, "pack", and a listener that stands in for the scene's own
    // wiring. With the events component a purchase adds 500 coins; without it PEvent() is null and
    // the listener only counts the call.
    Purchaser& Catalogue(bool withEvents) {
        auto& store = game.Spawn<Purchaser>("Store", [](Purchaser& s) {
            ShopThingDataReal pack;
            pack.kProductID = "pack";
            pack.name = "Gold pack";
            s.consumable = {pack};
        });
        if (withEvents) store.gameObject().AddComponent<PurchaseEvents>();
        // Kept in a member, not a local, so the subscription lasts beyond this function.
        credit = store.consumable[0]->PurchaseEvent.AddListener([this, &store] {
            if (PurchaseEvents* events = store.PEvent())
                events->AddCoins(500);
            else
                ++raisedWithoutEvents;
        });
        game.RunFrames(1);
        return store;
    }
    // Lets pending windows open, reads them, then destroys them and runs a frame so they are gone.
    // Each call thus reports only what appeared since the last one.
    std::vector<std::pair<std::string, std::string>> Shown() {
        game.RunFrames(2);
        std::vector<std::pair<std::string, std::string>> shown;
        for (auto* m : game.world().FindObjectsOfType<WarningMessController>())
            shown.emplace_back(m->Caption(), m->Message());
        for (auto* m : game.world().FindObjectsOfType<WarningMessController>()) Destroy(&m->gameObject());
        game.RunFrames(1);
        return shown;
    }
    using Shown_ = std::vector<std::pair<std::string, std::string>>;

    SlotPlayer* player = nullptr;
    Subscription credit;
    int raisedWithoutEvents = 0;
};

TEST_F(PurchaseMessages, TheCatalogueSaysWhatItBoughtOrThatItFailed) {
    Purchaser& store = Catalogue(true);
    // Buys through the product's click event: 100 coins and the listener's 500 make 600.
    store.consumable[0]->clickEvent.Invoke();
    EXPECT_EQ(player->Coins(), 600);
    EXPECT_EQ(Shown(), (Shown_{{"Succesfull!!!", "Gold pack purchased successfull."}}));
    // Ids are case-sensitive, so "Pack" finds no product. That is why the message has nothing
    // before its dash, and the coins stay as they were.
    store.BuyProductID("Pack");
    EXPECT_EQ(player->Coins(), 600);
    EXPECT_EQ(Shown(), (Shown_{{"Sorry.", " - purchase failed."}}));
}

TEST_F(PurchaseMessages, WithoutPurchaseEventsTheEventStillRunsAndNothingIsShown) {
    Purchaser& store = Catalogue(false);
    store.BuyProductID("pack");
    EXPECT_EQ(raisedWithoutEvents, 1);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(PurchaseMessages, TheDesktopPaymentPathSellsNothingAndSaysSo) {
    // The payment path needs a shop in the scene. No service is installed, so the desktop's answer
    // is what the player reads.
    game.Spawn<IAPshop>("Shop");
    game.RunFrames(1);
    StorePurchase::Buy("500gold", false);
    EXPECT_EQ(Shown(),
              (Shown_{{"Sorry.", "Purchase failed: " + DesktopPurchaseService::NotAvailable + "."}}));
    EXPECT_EQ(player->Coins(), 100);
}

TEST_F(PurchaseMessages, CryptoLeadsToTheWalletSignInOrSaysItIsNotInTheBuild) {
    // With no wallet scenes in the list there is nowhere to lead the player, so a message is shown
    // instead.
    SceneManager::SetBuildList({"lobby"});
    StorePurchase::Buy("500gold", true);
    EXPECT_EQ(Shown(), (Shown_{{StorePurchase::CryptoCaption, StorePurchase::CryptoMessage}}));
    SceneManager::SetBuildList({"lobby", "wallet-login", "wallet"});
    StorePurchase::Buy("500gold", true);
    EXPECT_TRUE(Shown().empty());
    game.RunFrames(2);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "wallet-login") << "not signed in: the sign-in first";
    // The build list is static and would otherwise carry over into later tests.
    SceneManager::Reset();
}

}  // namespace
}  // namespace Tarvo
