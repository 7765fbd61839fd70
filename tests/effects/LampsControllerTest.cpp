/*
 * Drives a lamp controller through the frames of a headless game and checks how many overlays are
 * lit at chosen moments in each flash mode. The fixture puts a fixed random source in place, a
 * test builds a ring of lamps, then time advances in 0.01 s frames between the counts. The mode is
 * a plain field on the controller, so a test can switch it mid-run and then gives the controller
 * time to notice.
 */
#include "effects/LampsController.h"

#include <gtest/gtest.h>

#include "platform/engine/HeadlessGame.h"
#include "platform/system/Random.h"

namespace Tarvo {
namespace {

// Gives back the lower bound of each range, so every run makes the same picks.
class FirstRandom : public IRandom {
public:
    int Range(int a, int) override { return a; }
    float Range(float a, float) override { return a; }
};

class Lamps : public ::testing::Test {
protected:
    void SetUp() override { SetRandom(&random); }
    void TearDown() override { SetRandom(nullptr); }

    // A ring of `n` unlit lamps under one controller.
    LampsController& Ring(int n, LampsFlash mode) {
        // The sprite and the mode are set before the batch ends and the first frame runs, so that
        // frame already meets a complete ring.
        game.world().BeginBatch();
        GameObject& ring = game.CreateObject("Ring");
        for (int i = 0; i < n; ++i) {
            auto& lamp = game.CreateObject("Lamp", &ring.transform()).AddComponent<SpriteRenderer>();
            lamp.sprite = std::make_shared<Sprite>();
            lamp.transform().SetLocalPosition({static_cast<float>(i), 0, 0});
        }
        auto& c = ring.AddComponent<LampsController>();
        c.lampOn = std::make_shared<Sprite>();
        c.lampFlash = mode;
        game.world().EndBatch();
        game.RunFrames(1);
        return c;
    }

    // Declared before the game, so it is still alive while the game is being destroyed.
    FirstRandom random;
    HeadlessGame game{0.01f};
};

TEST_F(Lamps, FirstFrameMakesOneDarkOverlayPerLampNamedAfterTheRing) {
    auto& ring = Ring(4, LampsFlash::NoneDisabled);
    ASSERT_EQ(ring.lampsOn.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(ring.lampsOn[i]->gameObject().name, "RingOn");
        EXPECT_EQ(ring.lampsOn[i]->transform().position(), (Vector3{static_cast<float>(i), 0, 0}));
    }
    game.RunFor(0.5f);
    EXPECT_EQ(ring.LitCount(), 0);
}

TEST_F(Lamps, RandomToAllGoesDarkThenLightsEveryLampForASecondInEveryOneAndAHalf) {
    auto& ring = Ring(6, LampsFlash::Random);
    game.RunFor(0.3f);
    EXPECT_GT(ring.LitCount(), 0);
    EXPECT_FALSE(ring.lampsOn.back()->gameObject().activeSelf());  // never picked at random

    ring.lampFlash = LampsFlash::All;
    game.RunFor(0.055f);  // the routine notices at its next 0.05 s wait
    EXPECT_EQ(ring.LitCount(), 0);
    game.RunFor(0.03f);
    EXPECT_EQ(ring.LitCount(), 6);
    game.RunFor(0.3f);  // past the fade-in: fully lit
    for (auto& l : ring.lampsOn) EXPECT_FLOAT_EQ(l->color.a, 1);
    // Counted from the switch to All, the checks fall at 0.055, 0.085, 0.385, 1.285 and 1.585 s:
    // dark, lit, fully lit, dark, lit again.
    game.RunFor(0.9f);  // lit for 1.2 s in all, then dark until the 1.5 s mark
    EXPECT_EQ(ring.LitCount(), 0);
    game.RunFor(0.3f);
    EXPECT_EQ(ring.LitCount(), 6);
}

TEST_F(Lamps, NoneEnabledLightsAllAndNoneDisabledPutsThemOut) {
    auto& ring = Ring(3, LampsFlash::NoneEnabled);
    game.RunFor(0.2f);
    EXPECT_EQ(ring.LitCount(), 3);
    ring.lampFlash = LampsFlash::NoneDisabled;
    game.RunFor(0.2f);
    EXPECT_EQ(ring.LitCount(), 0);
    EXPECT_EQ(ring.enabledCount, 0);
}

TEST_F(Lamps, SequenceLightsLampsOneAfterAnotherAndCountsThemOff) {
    auto& ring = Ring(5, LampsFlash::Sequence);
    game.RunFor(0.04f);
    EXPECT_EQ(ring.LitCount(), 1);
    game.RunFor(0.15f);
    // Three more lamps in 0.15 s means one step about every 0.05 s.
    EXPECT_EQ(ring.LitCount(), 4);
    ring.CancelTween();
    EXPECT_EQ(ring.enabledCount, 0);
}

}  // namespace
}  // namespace Tarvo
