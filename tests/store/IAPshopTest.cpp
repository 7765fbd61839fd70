/*
 * Follows a payment from the purchase service through the shop to the player's balance. The shop
 * adds the coins, stores a mark under the transaction id, and the service forgets the payment once
 * it is acknowledged. A payment that cannot be credited stays with the service and is handed out
 * again when a shop next starts. The tests play a restart by replacing the game while the
 * preferences and the service live on. A service must therefore be installed before the new shop
 * is spawned.
 */
#include "store/IAPshop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/HeadlessGame.h"
#include "platform/prefs/IPrefs.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/system/Log.h"
#include "player/SlotPlayer.h"
#include "store/DesktopPurchaseService.h"

namespace Tarvo {
namespace {

// A payment service that completes what the test tells it to, and keeps unacknowledged payments.
class ScriptedPurchases final : public IPurchaseService {
public:
    std::vector<CompletedPurchase> unfinished;
    std::vector<std::string> acknowledged;
    std::vector<PurchaseProduct> Products() override { return {}; }
    void Buy(const std::string& id, Completed completed, Failed) override {
        // Ids count up from tx1, so a test's first purchase is marked as tv_iap_credited_tx1.
        CompletedPurchase p{id, "tx" + std::to_string(++n)};
        // Stored before completing, so that an acknowledgement made from within the callback finds
        // the payment to erase.
        unfinished.push_back(p);
        completed(p);
    }
    void Redeliver(Completed completed) override {
        // Walks a copy, because an acknowledgement during the callback erases from the original
        // and would invalidate the loop.
        for (const auto& p : std::vector(unfinished)) completed(p);
    }
    void Acknowledge(const std::string& tx) override {
        acknowledged.push_back(tx);
        std::erase_if(unfinished, [&](const CompletedPurchase& p) { return p.transactionId == tx; });
    }
    int n = 0;
};

struct IAPshopPacks : ::testing::Test {
    MemoryPrefs prefs;
    ScriptedPurchases service;
    // Held by pointer so that a test can destroy it and start another on the same preferences.
    std::unique_ptr<HeadlessGame> game = std::make_unique<HeadlessGame>();
    SlotPlayer* player = nullptr;
    IAPshop* shop = nullptr;
    void SetUp() override {
        SetPrefs(&prefs);
        Open();
    }
    void TearDown() override {
        // The game goes first, while the service and preferences its objects use are still
        // installed.
        game.reset();
        SetPurchaseService(nullptr);
        SetPrefs(nullptr);
    }
    // Also used after a restart, when the old player and shop pointers died with their game. The
    // frame lets the new shop start and collect unfinished payments.
    void Open() {
        player = &game->Spawn<SlotPlayer>("Player", [](SlotPlayer& p) {
            p.saveData = true;
            p.defCoinsCount = 100;
        });
        shop = &game->Spawn<IAPshop>("IAPshopPacks");
        game->RunFrames(1);
    }
};

// Ids match exactly, case included, and the coins are not read from the id: "500gold" gives 5000.
// Every row has its own transaction id, so none is refused as a replay.
TEST_F(IAPshopPacks, EachPackIdCreditsItsCoins) {
    const struct {
        const char* id;
        int coins;
    } cases[] = {
        {"500gold", 5000},          {"11000gold", 11000}, {"27000gold", 27000}, {"110000gold", 110000},
        {"110000dealgold", 110000}, {"5000gold", 0},      {"500Gold", 0},       {"", 0}};
    int tx = 0;
    for (const auto& c : cases) {
        const int before = player->Coins();
        shop->OnPurchaseComplete({c.id, "t" + std::to_string(++tx)});
        EXPECT_EQ(player->Coins() - before, c.coins) << c.id;
    }
}

TEST_F(IAPshopPacks, CoinsAndTheCreditedMarkLandTogetherAndAReplayCreditsNothing) {
    SetPurchaseService(&service);
    shop->Buy("500gold");
    EXPECT_EQ(player->Coins(), 5100);
    EXPECT_EQ(prefs.GetInt("tv_slot_coins"), 5100);
    EXPECT_TRUE(prefs.HasKey("tv_iap_credited_tx1"));
    EXPECT_FALSE(shop->OnPurchaseComplete({"500gold", "tx1"}));
    // A payment without an id has nothing to be marked under, so it is refused.
    EXPECT_FALSE(shop->OnPurchaseComplete({"500gold", ""}));
    EXPECT_EQ(player->Coins(), 5100);
}

TEST_F(IAPshopPacks, TwoFieldsWithOneIdCreditOnePack) {
    shop->DealGold110000 = shop->Gold110000;
    shop->OnPurchaseComplete({"110000gold", "t"});
    // 100 + 110000, where crediting both fields would give 220100.
    EXPECT_EQ(player->Coins(), 110100);
}

TEST_F(IAPshopPacks, APaymentLeftUncreditedByAKillIsCreditedOnceOnTheNextStart) {
    SetPurchaseService(&service);
    service.unfinished.push_back({"27000gold", "paid-before-kill"});
    game.reset();
    game = std::make_unique<HeadlessGame>();
    Open();
    EXPECT_EQ(player->Coins(), 27100);
    EXPECT_TRUE(service.unfinished.empty());
    // The mark landed but the acknowledgement did not: the next start credits nothing.
    service.unfinished.push_back({"27000gold", "paid-before-kill"});
    game.reset();
    game = std::make_unique<HeadlessGame>();
    Open();
    EXPECT_EQ(player->Coins(), 27100);
}

// A check scene's account keeps its coins for the run only: crediting there would lose them and mark the
// receipt paid, so the payment waits for an account that keeps it.
TEST_F(IAPshopPacks, AnAccountThatDoesNotKeepItsCoinsMarksNoPurchaseCredited) {
    SetPurchaseService(&service);
    player->saveData = false;
    shop->Buy("500gold");
    EXPECT_EQ(player->Coins(), 100);
    EXPECT_FALSE(prefs.HasKey("tv_iap_credited_tx1"));
    EXPECT_EQ(service.unfinished.size(), 1u);
    EXPECT_TRUE(service.acknowledged.empty());
}

TEST_F(IAPshopPacks, ACreditTheBalanceCannotHoldIsKeptForLater) {
    SetPurchaseService(&service);
    // The largest int is 2147483647, which leaves room for 3647 more coins; the pack's 5000 must
    // be refused whole, not cut to fit.
    player->SetCoinsCount(2147480000);
    shop->Buy("500gold");
    EXPECT_EQ(player->Coins(), 2147480000);
    EXPECT_EQ(prefs.GetInt("tv_slot_coins"), 2147480000);
    EXPECT_FALSE(prefs.HasKey("tv_iap_credited_tx1"));
    EXPECT_EQ(service.unfinished.size(), 1u);
}

TEST_F(IAPshopPacks, TheDesktopSellsNothingAndSaysWhy) {
    LogCapture log;
    // This test installs no service, so the purchase meets the desktop's own. The logged message
    // has no spaces around its parts and is matched that way.
    shop->Buy("500gold");
    EXPECT_EQ(player->Coins(), 100);
    EXPECT_TRUE(log.Contains("Purchase of500goldFailed Due tonot available on this platform"));
}

}  // namespace
}  // namespace Tarvo
