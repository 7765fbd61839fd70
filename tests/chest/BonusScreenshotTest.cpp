/*
 * Plays the bonus scene headless from one player's balance: a press starts the wheel, its prize is
 * checked against the coins, then a chest is tapped and its coins are checked on top. The steps
 * depend on their order, since the wheel's round must be over before the chests open and the last
 * sum still includes the wheel's prize.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "chest/ChestMiniGamePU.h"
#include "platform/engine/HeadlessGame.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/PointerInput.h"
#include "platform/render/SceneShot.h"
#include "platform/render/SdlBackend.h"
#include "platform/system/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasInput.h"
#include "player/SlotPlayer.h"
#include "slot/events/SlotEvents.h"
#include "wheel/WheelController.h"

namespace Tarvo {
namespace {

// The bonus check scene drawn offscreen: the wheel turning and lit, the chests after a tap. The pictures
// are kept in the build folder (screenshots/) to look at.
class BonusShot : public SceneShot {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(LoadScene("chest", false));
        game.RunFrames(3);
    }
};

TEST_F(BonusShot, TheWheelTurnsLightsAndPaysThenTheChestsPayTheOneTapped) {
    SlotPlayer& player = *SlotPlayer::Instance();
    SlotEvents& events = *SlotEvents::Instance();
    const int start = player.Coins();

    Press("Canvas/Wheel");
    TarvoFW::WheelController* wheel = events.Instantiator->MiniGame();
    ASSERT_NE(wheel, nullptr);
    game.RunFor(1.5f);
    EXPECT_TRUE(wheel->Turning());
    Shoot("bonus_wheel_turning");
    // At most 175 single frames, so a wheel that never stops fails the next check instead of
    // hanging the test. Going frame by frame also times the lit picture from the moment it stops.
    for (int f = 0; f < 5 * 35 && wheel->Turning(); ++f) game.RunFrames(1);
    ASSERT_FALSE(wheel->Turning());
    game.RunFor(0.35f);  // the highlight's first blink
    Shoot("bonus_wheel_lit");
    bool big = false;
    const int prize = wheel->GetWin(big);
    EXPECT_GT(prize, 0);
    EXPECT_EQ(player.Coins(), start + prize);
    game.RunFor(2.5f);
    EXPECT_FALSE(events.MiniGameStarted());

    Press("Canvas/Chests");
    auto* chests = dynamic_cast<ChestMiniGamePU*>(events.ChestWindow());
    ASSERT_NE(chests, nullptr);
    // Chests start 0.35 s apart and take 0.5 s to land, so 2.2 s covers a deal of five: 4 * 0.35 +
    // 0.5 = 1.9.
    game.RunFor(2.2f);
    ASSERT_FALSE(chests->Dealing());
    ChestBehavior& chest = *chests->chests[1];
    chest.GetComponent<Button>()->Press();
    game.RunFor(0.8f);
    Shoot("bonus_chest_tapped");
    EXPECT_EQ(player.Coins(), start + prize + chest.Coins);
    EXPECT_EQ(chest.coinsText->text, Format::Coins(chest.Coins));
}

}  // namespace
}  // namespace Tarvo
