#include "tween/Easing.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Tarvo {
namespace {

struct EaseCase {
    EaseAnim ease;
    float atStart, atHalf, atEnd;  // c = 10, d = 2
};

// Expected offsets worked out apart from the game's code (Penner's original forms in double precision;
// the elastic rows from the game's own curves).
constexpr EaseCase Cases[] = {
    {EaseAnim::EaseLinear, 0, 5, 10},
    {EaseAnim::EaseInSine, 0, 2.928932, 10},
    {EaseAnim::EaseOutSine, 0, 7.071068, 10},
    {EaseAnim::EaseInOutSine, 0, 5, 10},
    {EaseAnim::EaseInQuad, 0, 2.5, 10},
    {EaseAnim::EaseOutQuad, 0, 7.5, 10},
    {EaseAnim::EaseInOutQuad, 0, 5, 10},
    {EaseAnim::EaseInCubic, 0, 1.25, 10},
    {EaseAnim::EaseOutCubic, 0, 8.75, 10},
    {EaseAnim::EaseInOutCubic, 0, 5, 10},
    {EaseAnim::EaseInQuart, 0, 0.625, 10},
    {EaseAnim::EaseOutQuart, 0, 9.375, 10},
    {EaseAnim::EaseInOutQuart, 0, 5, 10},
    {EaseAnim::EaseInQuint, 0, 0.3125, 10},
    {EaseAnim::EaseOutQuint, 0, 9.6875, 10},
    {EaseAnim::EaseInOutQuint, 0, 5, 10},
    {EaseAnim::EaseInExpo, 0, 0.3125, 10},
    {EaseAnim::EaseOutExpo, 0, 9.6875, 10},
    {EaseAnim::EaseInOutExpo, 0, 5, 10},
    {EaseAnim::EaseInCirc, 0, 1.339746, 10},
    {EaseAnim::EaseOutCirc, 0, 8.660254, 10},
    {EaseAnim::EaseInOutCirc, 0, 5, 10},
    {EaseAnim::EaseInBack, 0, -0.876975, 10},
    {EaseAnim::EaseOutBack, 0, 10.87697, 10},
    {EaseAnim::EaseInOutBack, 0, 5, 10},
    {EaseAnim::EaseInElastic, 0, 10.02653, 10},
    {EaseAnim::EaseOutElastic, 0, -0.02652876, 10},
    {EaseAnim::EaseInOutElastic, 0, 0, 10},
    {EaseAnim::EaseInBounce, 0, 2.34375, 10},
    {EaseAnim::EaseOutBounce, 0, 7.65625, 10},
    {EaseAnim::EaseInOutBounce, 0, 5, 10},
};

TEST(Easing, EveryCurveAtStartMiddleAndEnd) {
    ASSERT_EQ(std::size(Cases), 31u);
    for (int i = 0; i < 31; ++i) {
        const auto& k = Cases[i];
        ASSERT_EQ(static_cast<int>(k.ease), i) << "table out of order";
        const auto f = Easing::Get(k.ease);
        SCOPED_TRACE("ease " + std::to_string(i));
        EXPECT_NEAR(f(0.0f, 10.0f, 2.0f), k.atStart, 1e-4f);
        EXPECT_NEAR(f(1.0f, 10.0f, 2.0f), k.atHalf, 1e-4f);
        EXPECT_NEAR(f(2.0f, 10.0f, 2.0f), k.atEnd, 1e-4f);
    }
}

TEST(Easing, UnknownNumbersFallBackToLinear) {
    EXPECT_EQ(Easing::Get(static_cast<EaseAnim>(31)), &Easing::EaseLinear);
    EXPECT_EQ(Easing::Get(static_cast<EaseAnim>(-1)), &Easing::EaseLinear);
}

TEST(Easing, ElasticCurvesSettleOnTheirEnds) {
    // Near the ends the curves approach 0 and c without blowing up.
    EXPECT_NEAR(Easing::EaseInElastic(1e-4f, 1.0f, 1.0f), 0.0f, 0.01f);
    EXPECT_NEAR(Easing::EaseOutElastic(1.0f - 1e-4f, 1.0f, 1.0f), 1.0f, 0.01f);
    EXPECT_FALSE(std::isnan(Easing::EaseOutElastic(1.0f, 1.0f, 1.0f)));
}

}  // namespace
}  // namespace Tarvo
