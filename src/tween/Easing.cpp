/*
 * Computes how far a value has moved at time t: a curve shapes the fraction t / d and scales it by
 * the change c, so a negative c runs the same shape downwards. No curve checks d or clamps t, so
 * the caller must pass a non-zero d and keep t within 0..d. Get turns an ease number into a curve
 * through a table, and the in and in-out bounces are built from EaseOutBounce.
 */
#include "tween/Easing.h"

#include <array>
#include <cmath>

namespace Tarvo::Easing {

namespace {
// With this factor the in and out curves overshoot by about 10% of c.
constexpr float Back = 1.70158f;
// Each in-out half is scaled by c / 2, so this larger factor, which overshoots a half by about
// 20%, again comes to about 10% of c.
constexpr float BackInOut = 2.5949094f;  // Back * 1.525
}  // namespace

float EaseLinear(float t, float c, float d) { return c * t / d; }

float EaseInSine(float t, float c, float d) { return c * (1.0f - std::cos(t / d * PId2)); }
float EaseOutSine(float t, float c, float d) { return c * std::sin(t / d * PId2); }
float EaseInOutSine(float t, float c, float d) { return 0.5f * c * (1.0f - std::cos(t / d * PI)); }

float EaseInQuad(float t, float c, float d) {
    const float x = t / d;
    return c * x * x;
}
float EaseOutQuad(float t, float c, float d) {
    const float x = t / d;
    return c * x * (2.0f - x);
}
float EaseInOutQuad(float t, float c, float d) {
    const float x = t / d;
    if (x < 0.5f) return 2.0f * c * x * x;
    // Both branches give c / 2 at x = 0.5 (2 * 0.25 and 0.5 * 3 - 1), so the curve does not jump
    // there.
    return c * (x * (4.0f - 2.0f * x) - 1.0f);
}

float EaseInCubic(float t, float c, float d) {
    const float x = t / d;
    return c * x * x * x;
}
float EaseOutCubic(float t, float c, float d) {
    const float y = t / d - 1.0f;
    return c * (y * y * y + 1.0f);
}
float EaseInOutCubic(float t, float c, float d) {
    const float x = t / d;
    // The factor 4 brings this half to c / 2 at x = 0.5 (4 * 0.125); the quart and quint versions
    // need 8 and 16 for the same reason.
    if (x < 0.5f) return 4.0f * c * x * x * x;
    const float y = x - 1.0f;
    return c * (4.0f * y * y * y + 1.0f);
}

float EaseInQuart(float t, float c, float d) {
    const float x = t / d;
    return c * x * x * x * x;
}
float EaseOutQuart(float t, float c, float d) {
    const float y = t / d - 1.0f;
    // y runs from -1 to 0 and its even power is positive, so it is subtracted from 1, where the
    // cubic and quint curves add their negative odd power.
    return c * (1.0f - y * y * y * y);
}
float EaseInOutQuart(float t, float c, float d) {
    const float x = t / d;
    if (x < 0.5f) return 8.0f * c * x * x * x * x;
    const float y = x - 1.0f;
    return c * (1.0f - 8.0f * y * y * y * y);
}

float EaseInQuint(float t, float c, float d) {
    const float x = t / d;
    return c * x * x * x * x * x;
}
float EaseOutQuint(float t, float c, float d) {
    const float y = t / d - 1.0f;
    return c * (y * y * y * y * y + 1.0f);
}
float EaseInOutQuint(float t, float c, float d) {
    const float x = t / d;
    if (x < 0.5f) return 16.0f * c * x * x * x * x * x;
    const float y = x - 1.0f;
    return c * (16.0f * y * y * y * y * y + 1.0f);
}

float EaseInExpo(float t, float c, float d) {
    const float x = t / d;
    // The power alone would start at 2^-10, about 0.001 of c, so the start is pinned to 0.
    if (x == 0.0f) return 0.0f;
    return c * std::pow(2.0f, 10.0f * (x - 1.0f));
}
float EaseOutExpo(float t, float c, float d) {
    const float x = t / d;
    // Without this case the curve would stop at about 0.999 of c.
    if (x == 1.0f) return c;
    return c * (1.0f - std::pow(2.0f, -10.0f * x));
}
float EaseInOutExpo(float t, float c, float d) {
    const float x = t / d;
    if (x == 0.0f) return 0.0f;
    if (x == 1.0f) return c;
    const float u = 2.0f * x;
    if (u < 1.0f) return c / 2.0f * std::pow(2.0f, 10.0f * (u - 1.0f));
    return c / 2.0f * (2.0f - std::pow(2.0f, -10.0f * (u - 1.0f)));
}

float EaseInCirc(float t, float c, float d) {
    const float x = t / d;
    // For t past d the root gets a negative argument and the result is NaN.
    return c * (1.0f - std::sqrt(1.0f - x * x));
}
float EaseOutCirc(float t, float c, float d) {
    const float y = t / d - 1.0f;
    return c * std::sqrt(1.0f - y * y);
}
float EaseInOutCirc(float t, float c, float d) {
    const float u = 2.0f * t / d;
    if (u < 1.0f) return c / 2.0f * (1.0f - std::sqrt(1.0f - u * u));
    const float w = u - 2.0f;
    return c / 2.0f * (std::sqrt(1.0f - w * w) + 1.0f);
}

float EaseInBack(float t, float c, float d) {
    const float x = t / d;
    // The bracket stays negative until x is about 0.63, so the value first backs away from its
    // goal: at x = 0.5 the offset is about -0.088 of c.
    return c * x * x * ((Back + 1.0f) * x - Back);
}
float EaseOutBack(float t, float c, float d) {
    const float y = t / d - 1.0f;
    return c * (y * y * ((Back + 1.0f) * y + Back) + 1.0f);
}
float EaseInOutBack(float t, float c, float d) {
    const float u = 2.0f * t / d;
    if (u < 1.0f) return c / 2.0f * (u * u * ((BackInOut + 1.0f) * u - BackInOut));
    const float w = u - 2.0f;
    return c / 2.0f * (w * w * ((BackInOut + 1.0f) * w + BackInOut) + 2.0f);
}

float EaseInElastic(float t, float c, float d) {
    // At 0 the formula would divide by zero; its limit there is 0, because 0.04 / x * sin(25x)
    // tends to 1 and cancels the added 1.
    if (t == 0.0f) return 0.0f;
    const float x = t / d;
    return c * ((0.04f - 0.04f / x) * std::sin(25.0f * x) + 1.0f);
}
float EaseOutElastic(float t, float c, float d) {
    const float x = t / d;
    const float y = x - 1.0f;
    // At the very end the formula reads 0/0; its limit there is the full change.
    if (y == 0.0f) return c;
    return c * (0.04f * x / y) * std::sin(25.0f * y);
}
float EaseInOutElastic(float t, float c, float d) {
    const float y = t / d - 0.5f;
    if (y == 0.0f) return 0.0f;
    if (y < 0.0f) return c * (0.02f + 0.01f / y) * std::sin(50.0f * y);
    return c * ((0.02f - 0.01f / y) * std::sin(50.0f * y) + 1.0f);
}

// Four pieces of one parabola, with borders at 4/11, 8/11 and 10/11 of the time. Each piece
// reaches c at its borders and dips less than the one before, to 0.75, 0.9375 and 0.984375 of c.
// At x = 0.5, y is about -0.045 and the result about 0.766 of c.
float EaseOutBounce(float t, float c, float d) {
    const float x = t / d;
    if (x < 0.36363637f) return c * (7.5625f * x * x);
    if (x < 0.72727275f) {
        const float y = x - 0.54545456f;
        return c * (7.5625f * y * y + 0.75f);
    }
    if (x < 0.90909094f) {
        const float y = x - 0.8181819f;
        return c * (7.5625f * y * y + 0.9375f);
    }
    const float y = x - 0.9545455f;
    return c * (7.5625f * y * y + 0.984375f);
}
// The out curve run backwards in time and subtracted from c: t = 0 gives c - c = 0.
float EaseInBounce(float t, float c, float d) { return c - EaseOutBounce(d - t, c, d); }
float EaseInOutBounce(float t, float c, float d) {
    // The first half is the in bounce at double speed and half height; the second does the same
    // with the out bounce, lifted by c / 2.
    if (t < d / 2.0f) return 0.5f * (c - EaseOutBounce(d - 2.0f * t, c, d));
    return 0.5f * EaseOutBounce(2.0f * t - d, c, d) + 0.5f * c;
}

EaseFunc Get(EaseAnim ease) {
    // The index is the EaseAnim number, so the order must follow that enum. The size is written
    // out: a larger size without a matching entry would leave a null function pointer.
    static constexpr std::array<EaseFunc, 31> table = {
        EaseLinear,     EaseInSine,    EaseOutSine,    EaseInOutSine,    EaseInQuad,   EaseOutQuad,
        EaseInOutQuad,  EaseInCubic,   EaseOutCubic,   EaseInOutCubic,   EaseInQuart,  EaseOutQuart,
        EaseInOutQuart, EaseInQuint,   EaseOutQuint,   EaseInOutQuint,   EaseInExpo,   EaseOutExpo,
        EaseInOutExpo,  EaseInCirc,    EaseOutCirc,    EaseInOutCirc,    EaseInBack,   EaseOutBack,
        EaseInOutBack,  EaseInElastic, EaseOutElastic, EaseInOutElastic, EaseInBounce, EaseOutBounce,
        EaseInOutBounce};
    const auto i = static_cast<std::int32_t>(ease);
    return (i >= 0 && i < static_cast<std::int32_t>(table.size())) ? table[i] : EaseLinear;
}

}  // namespace Tarvo::Easing
