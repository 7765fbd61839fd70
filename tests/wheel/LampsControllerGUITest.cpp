/*
 * Runs a canvas lamp ring in a headless game with a step of 0.01 s and checks which lit pictures
 * are active in a given flash mode. The scripted random source cycles through each range, so the
 * random mode is repeatable. A mode is changed by writing the field; the running routine picks it
 * up at its next wait.
 */
#include "wheel/LampsControllerGUI.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/engine/HeadlessGame.h"
#include "platform/system/ScriptedRandom.h"
#include "platform/ui/Canvas.h"

namespace TarvoFW {
namespace {

class GuiLamps : public ::testing::Test {
protected:
    // Every value of a range in turn, so the random mode picks every lamp and every time.
    void SetUp() override {
        random.pick = ScriptedRandom::Pick::Cycle;
        SetRandom(&random);
    }
    void TearDown() override { SetRandom(nullptr); }

    // A ring of `n` canvas lamps.
    LampsControllerGUI& Ring(int n, LampsFlash mode) {
        // Lamps, sprite and mode are set inside the batch, and one frame is run before a test uses
        // the ring.
        game.world().BeginBatch();
        GameObject& canvas = game.CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        GameObject& ring = game.CreateObject("Ring", &canvas.transform());
        for (int i = 0; i < n; ++i) game.CreateObject("Lamp", &ring.transform()).AddComponent<Image>();
        auto& c = ring.AddComponent<LampsControllerGUI>();
        c.lampOn = std::make_shared<Sprite>();
        c.lampFlash = mode;
        game.world().EndBatch();
        game.RunFrames(1);
        return c;
    }

    ScriptedRandom random;
    HeadlessGame game{0.01f};
};

TEST_F(GuiLamps, EachLampGetsALitPictureOverItself) {
    auto& ring = Ring(5, LampsFlash::NoneDisabled);
    ASSERT_EQ(ring.lampsOn.size(), 5u);
    for (auto& on : ring.lampsOn) {
        EXPECT_EQ(on->sprite, ring.lampOn);
        EXPECT_FALSE(on->raycastTarget);
        // Up from the lit picture: first its lamp, then the ring.
        EXPECT_EQ(on->transform().parent()->parent(), &ring.transform());
    }
}

TEST_F(GuiLamps, RandomLightsAtMostFiveAndNeverTheLastThenNoneEnabledLightsAllForGood) {
    auto& ring = Ring(12, LampsFlash::Random);
    int most = 0;
    // 400 frames are 4 s of play. The peak is recorded because the limit of five must be reached
    // as well as kept.
    for (int f = 0; f < 400; ++f) {
        game.RunFrames(1);
        most = std::max(most, ring.LitCount());
        ASSERT_FALSE(ring.lampsOn.back()->gameObject().activeSelf()) << "frame " << f;
    }
    EXPECT_EQ(most, 5);

    ring.lampFlash = LampsFlash::NoneEnabled;
    game.RunFor(0.05f);  // the routine notices at its next wait and goes dark for 0.02 s
    EXPECT_EQ(ring.LitCount(), 0);
    game.RunFor(0.03f);
    EXPECT_EQ(ring.LitCount(), 12);
    game.RunFor(3);
    EXPECT_EQ(ring.LitCount(), 12);
    for (auto& on : ring.lampsOn) EXPECT_FLOAT_EQ(on->color.a, 1);
}

}  // namespace
}  // namespace TarvoFW
