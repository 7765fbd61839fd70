#pragma once
#include <functional>
#include <memory>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Tarvo {

// Shows an integer counting towards a new value. A new Tween in the middle of a running one carries on
// from the number on screen.
class TweenIntValue {
public:
    TweenIntValue(Ref<GameObject> target, int initValue, float minTweenTime, float maxTweenTime,
                  bool onlyPositive, std::function<void(int)> onUpdate);

    void Tween(int newValue, int valuePerSecond);

    int value() const { return s_->value; }
    int tweenId() const { return tweenId_; }

private:
    // What the running tween reaches; it goes away with this object, which silences a late update.
    struct State {
        int value = 0;
        std::function<void(int)> onUpdate;
    };
    Ref<GameObject> target_;
    float minTweenTime_;
    float maxTweenTime_;
    bool onlyPositive_;
    int tweenId_ = 0;
    std::shared_ptr<State> s_;
};

}  // namespace Tarvo
