/*
 * Checks the easing functions against two tables of expected offsets, one at the start, middle and
 * end and one at six points between. Easing::Get turns an enum value into a plain function taking
 * the time, the total change and the duration, and its result is the offset from the start value.
 * Both tables have one row for each curve in enum order, and the loops check that order before
 * they use a row. The last tests cover numbers outside the enum and the elastic curves close to
 * their ends.
 */
#include "tween/Easing.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Tarvo {
namespace {

// With a change of 10 and a duration of 2, a curve that forgets to scale by either one misses its
// row, which values of 1 would hide. For example, EaseInQuad at time 1 has x = 0.5 and gives 10 *
// 0.25 = 2.5.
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
        // The row index doubles as the enum value, so a curve added or moved in the enum needs the
        // same change in both tables and in the count of 31.
        ASSERT_EQ(static_cast<int>(k.ease), i) << "table out of order";
        const auto f = Easing::Get(k.ease);
        SCOPED_TRACE("ease " + std::to_string(i));
        // The ends need care in the exponential curves: 10 * 2^-10 is about 0.0098, far outside
        // the tolerance, so EaseInExpo must return 0 at time 0 as a special case, and EaseOutExpo
        // must likewise return the full 10 at the end.
        EXPECT_NEAR(f(0.0f, 10.0f, 2.0f), k.atStart, 1e-4f);
        EXPECT_NEAR(f(1.0f, 10.0f, 2.0f), k.atHalf, 1e-4f);
        EXPECT_NEAR(f(2.0f, 10.0f, 2.0f), k.atEnd, 1e-4f);
    }
}

// Off the centre, where the start, middle and end say nothing: the first half of every in-out curve
// (x < 0.5), and every segment of the bounce in each of the three bounce curves.
constexpr float OffCentreX[] = {0.02f, 0.1f, 0.25f, 0.4f, 0.8f, 0.98f};

struct OffCentreCase {
    EaseAnim ease;
    // The length follows OffCentreX, but a row with too few numbers is filled up with zeros
    // without an error, so a new point needs a new value in each row.
    double at[std::size(OffCentreX)];  // c = 10, d = 2, worked out as the table above
};

// The in-bounce is the out-bounce mirrored: at x = 0.02 it is 10 - 9.89275 = 0.10725. The in-out
// form plays it at double speed and half height, so at x = 0.1 it is half of the in-bounce at 0.2,
// (10 - 9.4) / 2 = 0.3. Changing one segment of the out-bounce therefore moves values in all three
// rows.
constexpr OffCentreCase OffCentre[] = {
    {EaseAnim::EaseLinear, {0.2, 1, 2.5, 4, 8, 9.8}},
    {EaseAnim::EaseInSine, {0.004934396, 0.1231166, 0.7612047, 1.90983, 6.90983, 9.685892}},
    {EaseAnim::EaseOutSine, {0.3141076, 1.564345, 3.826834, 5.877853, 9.510565, 9.995066}},
    {EaseAnim::EaseInOutSine, {0.009866358, 0.2447174, 1.464466, 3.454915, 9.045085, 9.990134}},
    {EaseAnim::EaseInQuad, {0.004, 0.1, 0.625, 1.6, 6.4, 9.604}},
    {EaseAnim::EaseOutQuad, {0.396, 1.9, 4.375, 6.4, 9.6, 9.996}},
    {EaseAnim::EaseInOutQuad, {0.008, 0.2, 1.25, 3.2, 9.2, 9.992}},
    {EaseAnim::EaseInCubic, {8e-05, 0.01, 0.15625, 0.64, 5.12, 9.41192}},
    {EaseAnim::EaseOutCubic, {0.58808, 2.71, 5.78125, 7.84, 9.92, 9.99992}},
    {EaseAnim::EaseInOutCubic, {0.00032, 0.04, 0.625, 2.56, 9.68, 9.99968}},
    {EaseAnim::EaseInQuart, {1.6e-06, 0.001, 0.0390625, 0.256, 4.096, 9.223682}},
    {EaseAnim::EaseOutQuart, {0.7763184, 3.439, 6.835938, 8.704, 9.984, 9.999998}},
    {EaseAnim::EaseInOutQuart, {1.28e-05, 0.008, 0.3125, 2.048, 9.872, 9.999987}},
    {EaseAnim::EaseInQuint, {3.2e-08, 0.0001, 0.009765625, 0.1024, 3.2768, 9.039208}},
    {EaseAnim::EaseOutQuint, {0.960792, 4.0951, 7.626953, 9.2224, 9.9968, 10}},
    {EaseAnim::EaseInOutQuint, {5.12e-07, 0.0016, 0.15625, 1.6384, 9.9488, 9.999999}},
    {EaseAnim::EaseInExpo, {0.01121776, 0.01953125, 0.05524272, 0.15625, 2.5, 8.705506}},
    {EaseAnim::EaseOutExpo, {1.294494, 5, 8.232233, 9.375, 9.960938, 9.988782}},
    {EaseAnim::EaseInOutExpo, {0.00644291, 0.01953125, 0.15625, 1.25, 9.921875, 9.993557}},
    {EaseAnim::EaseInCirc, {0.0020002, 0.05012563, 0.3175416, 0.8348486, 4, 8.010025}},
    {EaseAnim::EaseOutCirc, {1.989975, 4.358899, 6.614378, 8, 9.797959, 9.998}},
    {EaseAnim::EaseInOutCirc, {0.004001601, 0.1010205, 0.669873, 2, 9.582576, 9.995998}},
    {EaseAnim::EaseInBack, {-0.006590194, -0.1431422, -0.6413656, -0.9935168, 2.941978, 9.085081}},
    {EaseAnim::EaseOutBack, {0.9149195, 4.08828, 8.174097, 10.29028, 10.46451, 10.00659}},
    {EaseAnim::EaseInOutBack, {-0.0196089, -0.3751855, -0.9968184, 0.8992579, 10.92556, 10.01961}},
    {EaseAnim::EaseInElastic, {0.6032594, 7.8455, 10.03982, 10.32641, 9.908705, 10.00483}},
    {EaseAnim::EaseOutElastic, {-0.004827408, -0.0216522, -0.01325221, 0.1734101, -1.534279, 9.396741}},
    {EaseAnim::EaseInOutElastic, {-0.007546486, 0.04564726, -0.01326438, -0.7671394, 9.913295, 10.00755}},
    {EaseAnim::EaseInBounce, {0.10725, 0.11875, 0.2734375, 2.275, 6.975, 9.96975}},
    {EaseAnim::EaseOutBounce, {0.03025, 0.75625, 4.726562, 9.1, 9.4, 9.89275}},
    {EaseAnim::EaseInOutBounce, {0.077, 0.3, 1.171875, 3.4875, 8.8625, 9.923}},
};

TEST(Easing, EveryCurveOffCentre) {
    ASSERT_EQ(std::size(OffCentre), 31u);
    for (int i = 0; i < 31; ++i) {
        const auto& k = OffCentre[i];
        ASSERT_EQ(static_cast<int>(k.ease), i) << "table out of order";
        const auto f = Easing::Get(k.ease);
        // The points are fractions of the duration, so each is multiplied by 2 to give a time.
        // Where the expected value is below the tolerance, as in the first column of the quartic
        // and quintic in-curves, the check only shows that the curve is still near 0.
        for (std::size_t j = 0; j < std::size(OffCentreX); ++j)
            EXPECT_NEAR(f(OffCentreX[j] * 2.0f, 10.0f, 2.0f), k.at[j], 1e-4)
                << "ease " << i << " at x = " << OffCentreX[j];
    }
}

TEST(Easing, UnknownNumbersFallBackToLinear) {
    // 31 is one past the last curve and -1 lies before the first, so the lookup has to check both
    // bounds. Comparing addresses shows that the very same linear function comes back.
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
