/*
 * Checks three kinds of bar by setting a fill and reading back what the images show. The progress
 * slider divides its fill between a cap and a body and moves the body, the simple slider drives
 * one image, and the segmented bar switches ten images on or off. Out-of-range and NaN fills are
 * part of the tables, since a bar has to clamp them. The two sliders are given a frame after a new
 * fill, while the segmented bar is read straight after the call.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/engine/HeadlessGame.h"
#include "screens/ProgressBarSlider.h"
#include "screens/ProgressSlider.h"
#include "screens/SimpleSlider.h"

namespace Tarvo {
namespace {

// The width matters to the caller: the progress slider moves its body by a share of it.
Image& FilledImage(HeadlessGame& game, const char* name, Vector2 size) {
    auto& img = game.Spawn<Image>(name);
    img.type = Image::Type::Filled;
    img.fillMethod = Image::FillMethod::Horizontal;
    img.rectTransform().sizeDelta = size;
    return img;
}

TEST(ProgressSliderTest, CapAndBodyShareTheFillAndThePointerShowsOnlyInItsRange) {
    struct Row {
        float set, stored, left, right, bodyX;
        bool pointer;
    };
    // leftSize 0.1, pointer range [0.2, 0.9], a 200-wide bar at x = 50
    const Row rows[] = {
        {0.5f, 0.5f, 0.05f, 0.45f, -50, true},
        {1.7f, 1, 0.1f, 0.9f, 50, false},
        {-0.3f, 0, 0, 0, -150, false},
        {0.2f, 0.2f, 0.02f, 0.18f, -110, true},
        {0.9f, 0.9f, 0.09f, 0.81f, 30, true},
        {std::numeric_limits<float>::quiet_NaN(), 0, 0, 0, -150, false},
    };
    // With a fill f the cap gets 0.1 f, the body 0.9 f, and the body sits at 50 - 200 (1 - f). For
    // f = 0.5 that is 0.05, 0.45 and -50. Both ends of the pointer range count as inside, and NaN
    // is stored as 0.
    for (const Row& r : rows) {
        // A new game for each row puts the body back at x = 50, so no row starts from a position
        // moved by the one before.
        HeadlessGame game;
        Image& left = FilledImage(game, "Left", {200, 20});
        Image& right = FilledImage(game, "Right", {200, 20});
        left.rectTransform().SetAnchoredPosition({50, 7});
        right.rectTransform().SetAnchoredPosition({50, 7});
        auto& pointer = game.Spawn<RectTransform>("Pointer");
        auto& bar = game.Spawn<ProgressSlider>("Bar", [&](ProgressSlider& b) {
            b.left = &left;
            b.right = &right;
            b.pointer = &pointer;
            b.minPointerAmount = 0.2f;
            b.maxPointerAmount = 0.9f;
        });
        bar.SetFillAmount(r.set);
        game.RunFrames(1);
        SCOPED_TRACE(r.set);
        EXPECT_FLOAT_EQ(bar.FillAmount(), r.stored);
        EXPECT_NEAR(left.fillAmount, r.left, 1e-6);
        EXPECT_NEAR(right.fillAmount, r.right, 1e-6);
        EXPECT_NEAR(right.rectTransform().anchoredPosition().x, r.bodyX, 1e-3);
        EXPECT_FLOAT_EQ(right.rectTransform().anchoredPosition().y, 7);
        EXPECT_EQ(pointer.gameObject().activeSelf(), r.pointer);
    }
}

TEST(ProgressSliderTest, DesignerValuesAreClampedAndBarsWithoutACapStayStill) {
    HeadlessGame game;
    Image& right = FilledImage(game, "Right", {200, 20});
    right.fillAmount = 0.3f;
    auto& bar = game.Spawn<ProgressSlider>("Bar", [&](ProgressSlider& b) {
        b.right = &right;
        b.fillAmount = 3;
        b.leftSize = -1;
        b.minPointerAmount = 0.8f;
        b.maxPointerAmount = 0.4f;
        // Each value set above is out of range: the fill of 3 becomes 1, the cap size of -1
        // becomes 0, and the pointer maximum, lying below the minimum, is raised to 0.8.
        b.OnValidate();
    });
    EXPECT_EQ(bar.fillAmount, 1);
    EXPECT_EQ(bar.leftSize, 0);
    EXPECT_FLOAT_EQ(bar.maxPointerAmount, 0.8f);
    game.RunFrames(1);
    EXPECT_FLOAT_EQ(right.fillAmount, 0.3f) << "without a left image nothing is updated";
}

TEST(SimpleSliderTest, FollowsTheFillAndAWrittenValueStays) {
    HeadlessGame game;
    Image& img = FilledImage(game, "Fill", {100, 10});
    auto& bar = game.Spawn<SimpleSlider>("Bar", [&](SimpleSlider& b) { b.fillImage = &img; });
    bar.SetFillAmount(0.4f);
    game.RunFrames(1);
    EXPECT_FLOAT_EQ(img.fillAmount, 0.4f);
    bar.SetFillAmount(2);
    game.RunFrames(1);
    EXPECT_FLOAT_EQ(img.fillAmount, 1);
    bar.SetValue(-4);
    EXPECT_FLOAT_EQ(bar.value(), 0);
    bar.SetValue(0.75f);
    // Two frames pass so that an update which copied the earlier fill of 1 back into the image
    // would be noticed.
    game.RunFrames(2);
    EXPECT_FLOAT_EQ(bar.value(), 0.75f);
    bar.fillImage.reset();
    // With its image gone, the bar reads as 0.
    EXPECT_EQ(bar.value(), 0);
}

TEST(ProgressBarSliderTest, LightsTheFirstTenthsOfTheFill) {
    struct Row {
        float fill;
        int lit;
    };
    // Ten times this is just under 8, and cutting off the fraction would light only 7 segments.
    // The count has to forgive that rounding error and still give 9 for 0.99.
    const float stepped = 1.0f - 0.1f - 0.1f;  // 0.79999995: a volume stepped down twice
    const Row rows[] = {
        {0, 0},     {0.35f, 3}, {stepped, 8}, {0.8f, 8},  {0.99f, 9},
        {1.0f, 10}, {1.5f, 10}, {-1, 0},      {0.09f, 0}, {std::numeric_limits<float>::quiet_NaN(), 0}};
    HeadlessGame game;
    auto& bar = game.Spawn<ProgressBarSlider>("Volume");
    std::vector<Image*> segments;
    for (int i = 0; i < 10; ++i) {
        segments.push_back(&game.Spawn<Image>("Segment"));
        bar.full.push_back(segments.back());
    }
    bar.full[4].reset();  // a missing segment is skipped but keeps its place
    for (const Row& r : rows) {
        bar.SetFillAmount(r.fill);
        int lit = 0;
        for (std::size_t i = 0; i < bar.full.size(); ++i)
            if (bar.full[i]) {
                EXPECT_EQ(bar.full[i]->enabled(), static_cast<int>(i) < r.lit)
                    << r.fill << " segment " << i + 1;
                lit += bar.full[i]->enabled();
            }
        // The missing segment is the fifth, so from five lit upwards one fewer can be counted: a
        // fill of 0.8 finds 7.
        EXPECT_EQ(lit, r.lit - (r.lit >= 5 ? 1 : 0)) << r.fill;
    }
}

}  // namespace
}  // namespace Tarvo
