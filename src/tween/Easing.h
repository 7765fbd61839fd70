#pragma once
#include "tween/EaseAnim.h"

namespace Tarvo {

// The easing curves: each takes the elapsed time t, the total change c and the duration d and returns
// the offset from the start value. Single precision throughout, so curves match frame for frame.
namespace Easing {

inline constexpr float PI = 3.1415927f;
inline constexpr float PId2 = PI * 0.5f;

using EaseFunc = float (*)(float t, float c, float d);

// Any number outside 0..30 gives the linear curve.
EaseFunc Get(EaseAnim ease);

float EaseLinear(float t, float c, float d);
float EaseInSine(float t, float c, float d);
float EaseOutSine(float t, float c, float d);
float EaseInOutSine(float t, float c, float d);
float EaseInQuad(float t, float c, float d);
float EaseOutQuad(float t, float c, float d);
float EaseInOutQuad(float t, float c, float d);
float EaseInCubic(float t, float c, float d);
float EaseOutCubic(float t, float c, float d);
float EaseInOutCubic(float t, float c, float d);
float EaseInQuart(float t, float c, float d);
float EaseOutQuart(float t, float c, float d);
float EaseInOutQuart(float t, float c, float d);
float EaseInQuint(float t, float c, float d);
float EaseOutQuint(float t, float c, float d);
float EaseInOutQuint(float t, float c, float d);
float EaseInExpo(float t, float c, float d);
float EaseOutExpo(float t, float c, float d);
float EaseInOutExpo(float t, float c, float d);
float EaseInCirc(float t, float c, float d);
float EaseOutCirc(float t, float c, float d);
float EaseInOutCirc(float t, float c, float d);
float EaseInBack(float t, float c, float d);
float EaseOutBack(float t, float c, float d);
float EaseInOutBack(float t, float c, float d);
float EaseInElastic(float t, float c, float d);
float EaseOutElastic(float t, float c, float d);
float EaseInOutElastic(float t, float c, float d);
float EaseInBounce(float t, float c, float d);
float EaseOutBounce(float t, float c, float d);
float EaseInOutBounce(float t, float c, float d);

}  // namespace Easing
}  // namespace Tarvo
