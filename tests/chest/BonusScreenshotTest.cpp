#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "chest/ChestMiniGamePU.h"
#include "platform/engine/HeadlessGame.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/PointerInput.h"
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
class BonusShot : public ::testing::Test {
protected:
    void SetUp() override {
        PointerInput::Reset();
        CanvasInput::Reset();
        backend = SdlBackend::Create({.render = {.headless = true}, .audio = false});
        ASSERT_TRUE(backend);
        game.engine().SetBackend(backend.get());
        ASSERT_EQ(SceneManager::LoadSceneNow("chest"), "");
        // Frames run without drawing; only the pictures are drawn, which keeps the run short.
        game.engine().SetBackend(nullptr);
        game.RunFrames(3);
    }

    void Press(const std::string& path) {
        GameObject* go = game.world().Find(path);
        ASSERT_TRUE(go) << path;
        go->GetComponent<Button>()->Press();
    }
    void Shoot(const std::string& name) {
        backend->Draw();
        std::filesystem::create_directories(std::string(TARVO_BUILD_DIR) + "/screenshots");
        ASSERT_TRUE(backend->SaveScreenshot(std::string(TARVO_BUILD_DIR) + "/screenshots/" + name + ".png"));
    }

    HeadlessGame game{1.0f / 35};
    std::unique_ptr<SdlBackend> backend;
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
