#include "tween/TweenIntValue.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/HeadlessGame.h"
#include "tween/SimpleTween.h"

namespace Tarvo {
namespace {

class Counting : public ::testing::Test {
protected:
    HeadlessGame game{0.25f};
    GameObject& label = game.CreateObject("label");
    std::vector<int> shown;
    std::function<void(int)> Show() {
        return [this](int v) { shown.push_back(v); };
    }
    // Frames until the last value shows `value`.
    int FramesUntil(int value) {
        for (int f = 1; f <= 100; ++f) {
            game.RunFrames(1);
            if (!shown.empty() && shown.back() == value) return f;
        }
        return -1;
    }
};

TEST_F(Counting, IncreaseTakesItsTimeWithinTheClamp) {
    struct Case {
        float minTime, maxTime;
        int perSecond;
        int frames;  // at 0.25 s each
    } cases[] = {
        {0.5f, 5, 500, 8},  // 1000 at 500/s: 2 s
        {3, 5, 500, 12},    // raised to the minimum
        {0.5f, 1, 500, 4},  // cut to the maximum
        {0.5f, 5, 0, 20},   // at least 1 per second, then cut to 5 s
        {4, 2, 500, 8},     // a minimum above the maximum is lowered to it
    };
    for (const auto& k : cases) {
        shown.clear();
        TweenIntValue counter(&label, 0, k.minTime, k.maxTime, true, Show());
        counter.Tween(1000, k.perSecond);
        EXPECT_EQ(FramesUntil(1000), k.frames) << k.minTime << ".." << k.maxTime << " at " << k.perSecond;
        EXPECT_EQ(counter.value(), 1000);
    }
}

TEST_F(Counting, DecreaseShowsAtOnceWhenOnlyIncreasesAnimate) {
    TweenIntValue up(&label, 500, 0.5f, 2, true, Show());
    up.Tween(200, 100);
    EXPECT_EQ(shown, std::vector<int>{200});
    EXPECT_EQ(up.value(), 200);

    shown.clear();
    TweenIntValue both(&label, 500, 0.5f, 2, false, Show());
    both.Tween(200, 300);  // 1 s down
    game.RunFrames(2);
    EXPECT_EQ(shown, (std::vector<int>{425, 350}));
    EXPECT_EQ(FramesUntil(200), 2);
}

TEST_F(Counting, NewTargetCarriesOnFromTheNumberShown) {
    TweenIntValue counter(&label, 0, 0, 10, true, Show());
    counter.Tween(100, 100);
    game.RunFrames(2);
    EXPECT_EQ(counter.value(), 50);
    counter.Tween(150, 100);  // 100 more from 50: one second
    EXPECT_EQ(shown.back(), 50);
    game.RunFrames(1);
    EXPECT_EQ(shown.back(), 75);
    EXPECT_EQ(FramesUntil(150), 3);
}

TEST_F(Counting, LargeCountsEndOnTheExactNumber) {
    TweenIntValue counter(&label, 0, 0.5f, 2, true, Show());
    counter.Tween(2147483647, 1);
    EXPECT_EQ(FramesUntil(2147483647), 8);
    for (int v : shown) EXPECT_GE(v, 0);
    // A float cannot hold this one; the end must still read right.
    TweenIntValue odd(&label, 0, 0.5f, 2, true, Show());
    odd.Tween(123456789, 1);
    EXPECT_EQ(FramesUntil(123456789), 8);
}

TEST_F(Counting, OwnerGoneSilencesTheRunningCount) {
    auto counter = std::make_unique<TweenIntValue>(&label, 0, 0, 10, true, Show());
    counter->Tween(100, 100);
    game.RunFrames(1);
    counter.reset();
    game.RunFrames(8);
    EXPECT_EQ(shown, std::vector<int>{25});
}

}  // namespace
}  // namespace Tarvo
