// Prizes outside a spin at the coin limit: refused and said, never cut short in silence.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/prefs/IPrefs.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/system/Log.h"
#include "player/SlotPlayer.h"
#include "screens/WarningMessController.h"
#include "screens/WindowFixture.h"
#include "wheel/WheelController.h"
#include "wheel/WheelStarter.h"

namespace Tarvo {
namespace {

// The helper does the whole scenario and each test passes in just the payment and the words
// expected on screen.
class CreditRefusal : public WindowFixture {
protected:
    void SetUp() override {
        // Installed before the base fixture sets up, so anything that starts there already finds
        // this store.
        SetPrefs(&prefs);
        WindowFixture::SetUp();
    }
    void TearDown() override { SetPrefs(nullptr); }

    // Joins the text of all open messages, so the search in ExpectRefused works whichever window
    // carries the refusal.
    std::string Shown() {
        std::string all;
        for (auto* m : game.world().FindObjectsOfType<WarningMessController>()) all += m->Message() + "\n";
        return all;
    }

    // A balance 50 short of the limit: `pay` must leave it, stored and shown, and say why.
    void ExpectRefused(const std::function<void(SlotPlayer&)>& pay, const std::string& what) {
        // 2147483597: the prizes paid below, 500 and 100, are both larger than the 50 coins of
        // room left.
        const int nearLimit = 2147483647 - 50;
        prefs.SetInt("tv_slot_coins", nearLimit);
        auto& player = game.Spawn<SlotPlayer>("Player", [](SlotPlayer& p) { p.saveData = true; });
        game.RunFrames(1);
        ASSERT_EQ(player.Coins(), nearLimit);
        // Capturing starts after the account has loaded, so lines logged during loading cannot
        // satisfy the check for "not added".
        LogCapture log;
        pay(player);
        game.RunFrames(2);
        EXPECT_EQ(player.Coins(), nearLimit) << "not cut to the limit";
        EXPECT_EQ(prefs.GetInt("tv_slot_coins"), nearLimit);
        EXPECT_NE(Shown().find(what + " could not be added: a balance holds at most 2 147 483 647"),
                  std::string::npos)
            << Shown();
        EXPECT_TRUE(log.Contains("not added"));
    }

    MemoryPrefs prefs;
};

TEST_F(CreditRefusal, AWheelPrizeTheBalanceCannotHoldIsRefusedOnScreenAndInTheLog) {
    ExpectRefused(
        [this](SlotPlayer&) {
            auto& wheel = game.Spawn<TarvoFW::WheelController>("Wheel");
            game.Spawn<TarvoFW::WheelStarter>("Starter",
                                              [&](TarvoFW::WheelStarter& s) { s.wheelController = wheel; });
            // The result is raised by hand instead of turning the wheel, so the wheel and its
            // starter first get frames to start up in.
            game.RunFrames(3);
            wheel.SpinResultEvent.Raise(500, false);
        },
        "wheel prize of 500 coins");
}

TEST_F(CreditRefusal, AFacebookBonusTheBalanceCannotHoldIsRefusedAndGivenLater) {
    ExpectRefused([](SlotPlayer& p) { p.AddFbCoins(); }, "Facebook bonus of 100 coins");
    EXPECT_FALSE(prefs.HasKey("tv_slot_fbcoins")) << "a refused bonus is given at a later login";
    // With room again the same call succeeds: 1000 + 100 = 1100, and the stored flag becomes 1 to
    // mark the bonus as given.
    SlotPlayer::Instance()->SetCoinsCount(1000);
    EXPECT_EQ(SlotPlayer::Instance()->AddFbCoins().status, CreditResult::Credited);
    EXPECT_EQ(prefs.GetInt("tv_slot_coins"), 1100);
    EXPECT_EQ(prefs.GetInt("tv_slot_fbcoins"), 1);
}

}  // namespace
}  // namespace Tarvo
