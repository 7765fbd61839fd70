// The shipped lobby's store buttons as a player meets them: SHOP opens the shop, whose money tiles buy
// through the payment service (on the desktop: nothing sold, a message, no coins); DEAL counts the deal down
// and opens the deal window. Screenshots of both windows go to <build>/screenshots.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/engine/HeadlessGame.h"
#include "platform/engine/SceneManager.h"
#include "platform/prefs/IPrefs.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/render/SdlBackend.h"
#include "platform/system/WallClock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "player/SlotPlayer.h"
#include "screens/WarningMessController.h"
#include "store/DealSalePU.h"
#include "store/ShopWindowController.h"

namespace Tarvo {
namespace {

TEST(StoreLobby, ShopAndDealButtonsOpenTheirWindows) {
    MemoryPrefs prefs;
    // This clock moves only when the test advances it, so the countdown stays at 03:00:00 however
    // many frames run.
    ScriptedWallClock clock{DateTime::From(2026, 12, 24, 9, 0, 0)};
    // Installed before the scene loads, so that its objects find the test's prefs and clock when
    // they start.
    SetPrefs(&prefs);
    SetWallClock(&clock);
    {
        // Headless rendering needs no display, yet still yields the picture that SaveScreenshot
        // writes.
        auto backend = SdlBackend::Create({.render = {.headless = true}, .audio = false});
        ASSERT_TRUE(backend);
        HeadlessGame game(1.0f / 35.0f);
        game.engine().SetBackend(backend.get());
        ASSERT_EQ(SceneManager::LoadSceneNow("lobby"), "");
        game.RunFrames(3);
        World& w = game.world();
        GameObject* deal = w.Find("Canvas/Offers/Deal");
        ASSERT_TRUE(deal);
        EXPECT_TRUE(deal->activeSelf());
        EXPECT_EQ(w.Find("Canvas/Offers/Deal/Countdown")->GetComponent<Text>()->text, "03:00:00");
        const std::string shots = std::string(TARVO_BUILD_DIR) + "/screenshots";
        std::filesystem::create_directories(shots);

        // Read from the loaded lobby and not assumed, because the starting amount belongs to the
        // scene; the refused purchase must leave it as it was.
        const int coins = SlotPlayer::Instance()->Coins();
        w.Find("Canvas/Offers/Shop")->GetComponent<Button>()->Press();
        // Gives the window time to open before it is looked for; the same wait follows each later
        // press and close.
        game.RunFor(0.8f);
        auto* shop = w.FindObjectOfType<ShopWindowController>();
        ASSERT_TRUE(shop);
        EXPECT_TRUE(shop->Dollar->activeSelf());
        EXPECT_FALSE(shop->Eth->activeSelf());
        EXPECT_TRUE(backend->SaveScreenshot(shots + "/store-shop.png"));
        // Called on the window directly, with the id a money tile would pass.
        shop->Buy_Click("27000gold");
        game.RunFor(0.8f);
        auto* message = w.FindObjectOfType<WarningMessController>();
        ASSERT_TRUE(message);
        EXPECT_EQ(message->Message(), "Purchase failed: not available on this platform.");
        EXPECT_EQ(SlotPlayer::Instance()->Coins(), coins);
        // Both windows are closed before the deal is opened, so that it is checked and
        // photographed without them.
        message->CloseWindow();
        shop->CloseWindow();
        game.RunFor(0.8f);

        w.Find("Canvas/Offers/Deal")->GetComponent<Button>()->Press();
        game.RunFor(0.8f);
        auto* window = w.FindObjectOfType<DealSalePU>();
        ASSERT_TRUE(window);
        EXPECT_TRUE(window->thingBuyButton->gameObject().activeSelf());
        EXPECT_EQ(window->dealTimeText->text, "03:00:00");
        EXPECT_TRUE(backend->SaveScreenshot(shots + "/store-deal.png"));

        // Uses up the three hours left. The lobby's deal button and the buy button in the open
        // window must both go, while the window itself stays.
        clock.Advance(TimeSpan::FromHours(3));
        game.RunFrames(2);
        EXPECT_FALSE(deal->activeSelf());
        EXPECT_FALSE(window->thingBuyButton->gameObject().activeSelf());
        // Detached while the game and the backend both still exist.
        game.engine().SetBackend(nullptr);
    }
    // The clock and the prefs are locals of this test, so the global pointers to them are cleared
    // before they go.
    SetWallClock(nullptr);
    SetPrefs(nullptr);
}

}  // namespace
}  // namespace Tarvo
