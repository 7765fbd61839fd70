/*
 * Counts an integer towards a new number by running a float tween and turning each step back into
 * an int for onUpdate. Tween cancels the previous count first, so a new one begins at the number
 * reached so far. The tween's callback holds the shared State only weakly, so steps after its
 * owner is gone do nothing.
 */
#include "tween/TweenIntValue.h"

#include <algorithm>
#include <cmath>

#include "tween/SimpleTween.h"

namespace Tarvo {

TweenIntValue::TweenIntValue(Ref<GameObject> target, int initValue, float minTweenTime, float maxTweenTime,
                             bool onlyPositive, std::function<void(int)> onUpdate)
    : target_(target),
      minTweenTime_(0),
      maxTweenTime_(std::max(0.0f, maxTweenTime)),
      onlyPositive_(onlyPositive),
      s_(std::make_shared<State>(State{initValue, std::move(onUpdate)})) {
    // std::clamp needs its lower bound not above the upper one, so a minimum of 5 with a maximum
    // of 2 becomes 2.
    minTweenTime_ = std::clamp(minTweenTime, 0.0f, maxTweenTime_);
}

void TweenIntValue::Tween(int newValue, int valuePerSecond) {
    SimpleTween::Cancel(tweenId_, false);
    // Widened because the difference of two ints can overflow an int.
    const long long diff = static_cast<long long>(newValue) - s_->value;
    if (diff > 0 || !onlyPositive_) {
        // From 100 to 250 at 50 per second takes 3 s before clamping; a rate below 1 counts as 1.
        const float time =
            std::clamp(std::fabs(static_cast<float>(diff) / static_cast<float>(std::max(1, valuePerSecond))),
                       minTweenTime_, maxTweenTime_);
        const int from = s_->value;
        const float end = static_cast<float>(newValue);
        auto& t = SimpleTween::Value(target_, static_cast<float>(from), end, time);
        std::weak_ptr<State> weak = s_;
        t.SetOnUpdate([weak, from, newValue, end](float v) {
            auto s = weak.lock();
            if (!s) return;
            // A float holds large counts only roughly: the last step shows the exact number, and no
            // step strays outside the range being counted.
            if (v == end) {
                s->value = newValue;
            } else {
                const double lo = std::min(from, newValue), hi = std::max(from, newValue);
                s->value = static_cast<int>(std::clamp(static_cast<double>(v), lo, hi));
            }
            if (s->onUpdate) s->onUpdate(s->value);
        });
        tweenId_ = t.ID;
        return;
    }
    // With onlyPositive_ set, an equal or lower number is shown at once.
    s_->value = newValue;
    if (s_->onUpdate) s_->onUpdate(newValue);
}

}  // namespace Tarvo
