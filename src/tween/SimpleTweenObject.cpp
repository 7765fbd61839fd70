/*
 * Moves one float or vector along its curve and reports each step. Build stores the range and
 * calls Reset, which gives the object a new ID and clears what the last tween left; the setters
 * then adjust the run. Update adds the frame time, computes and reports the value, and at the end
 * runs the complete callbacks before it restarts or frees the object. A callback can cancel the
 * tween and so let a new one take the object, which is why the code remembers ID before calling
 * out and stops if it changed.
 */
#include "tween/SimpleTweenObject.h"

#include <algorithm>

#include "platform/engine/Transform.h"
#include "tween/TweenReentry.h"

namespace Tarvo {

void SimpleTweenObject::Reset(Ref<GameObject> newTarget, float time, STT kind) {
    target = newTarget;
    tweenTime = time;
    // The new number makes IDs kept from the previous tween stale, so cancelling by one of them
    // cannot hit this tween.
    ID = ++lastID;
    easeAnim = EaseAnim::EaseLinear;
    EaseFunc = Easing::EaseLinear;
    currTime = 0;
    delay = 0;
    if (!completeCallBack.empty()) TweenReentry::Retire(completeCallBack);
    UpdateCallBack.Set(nullptr);
    UpdateCallBackV3.Set(nullptr);
    IsFree = false;
    IsCycled = false;
    timeLeft = false;
    stt = kind;
}

void SimpleTweenObject::Build(Ref<GameObject> newTarget, float start, float end, float time) {
    startValue = start;
    endValue = end;
    minValue = std::min(start, end);
    maxValue = std::max(start, end);
    dValue = end - start;
    currValue = start;
    Reset(newTarget, time, STT::FloatTween);
}

void SimpleTweenObject::Build(Ref<GameObject> newTarget, Vector3 start, Vector3 end, float time, STT kind) {
    startPosition = start;
    endPosition = end;
    currPosition = start;
    dPosition = end - start;
    Reset(newTarget, time, kind);
}

SimpleTweenObject& SimpleTweenObject::SetEase(EaseAnim ease) {
    easeAnim = ease;
    EaseFunc = Easing::Get(ease);
    return *this;
}

SimpleTweenObject& SimpleTweenObject::SetDelay(float seconds) {
    delay = seconds;
    return *this;
}

SimpleTweenObject& SimpleTweenObject::SetOnUpdate(std::function<void(float)> callback) {
    UpdateCallBack.Set(std::move(callback));
    return *this;
}

SimpleTweenObject& SimpleTweenObject::SetOnUpdate(std::function<void(Vector3)> callback) {
    UpdateCallBackV3.Set(std::move(callback));
    return *this;
}

SimpleTweenObject& SimpleTweenObject::SetCycled() {
    IsCycled = true;
    return *this;
}

SimpleTweenObject& SimpleTweenObject::AddCompleteCallBack(std::function<void()> callback) {
    if (callback) completeCallBack.push_back(std::move(callback));
    return *this;
}

SimpleTweenObject& SimpleTweenObject::Restart() {
    currTime = 0;
    delay = 0;
    currValue = startValue;
    // The differences are worked out again because a cancel with a float value overwrites
    // startValue and endValue.
    dValue = endValue - startValue;
    currPosition = startPosition;
    dPosition = endPosition - startPosition;
    // A finished object becomes busy again with its ID, ease and callbacks unchanged.
    IsFree = false;
    return *this;
}

void SimpleTweenObject::Update(float deltaTime) {
    if (IsFree) return;
    TweenReentry guard;
    if (delay > 0) {
        // The frame that uses up the delay does not move the tween, and its surplus is dropped:
        // with a delay of 0.1 and frames of 0.06, two frames pass and the third sets currTime to
        // 0.06.
        delay -= deltaTime;
        return;
    }
    const int id = ID;
    currTime += deltaTime;
    // True once the duration is used up. A tweenTime of 0 ends on the first step after the delay,
    // so the curve never divides by it.
    timeLeft = tweenTime <= currTime;
    UpdateValue();
    if (ID != id || !timeLeft) return;  // a callback may have handed this object to a new tween
    RunComplete();
    if (ID != id) return;
    // A cycled tween has run its complete callbacks for this round; the time past its end is
    // dropped and the delay is not repeated. A cancel from a callback clears IsCycled, so the
    // tween is not revived here.
    if (IsCycled) {
        Restart();
    } else {
        IsFree = true;
    }
}

void SimpleTweenObject::UpdateValue() {
    if (stt == STT::FloatTween) {
        // The last step takes endValue itself, as currTime may be past tweenTime and the curve may
        // round.
        currValue = timeLeft ? endValue : startValue + EaseFunc(currTime, dValue, tweenTime);
    } else if (timeLeft) {
        currPosition = endPosition;
    } else {
        currPosition.x = startPosition.x + EaseFunc(currTime, dPosition.x, tweenTime);
        currPosition.y = startPosition.y + EaseFunc(currTime, dPosition.y, tweenTime);
        currPosition.z = startPosition.z + EaseFunc(currTime, dPosition.z, tweenTime);
    }
    Report();
}

void SimpleTweenObject::Report() {
    // The kind picks the callback: a float callback set on a vector tween is never called, nor the
    // reverse.
    if (stt == STT::FloatTween) {
        if (UpdateCallBack) UpdateCallBack(currValue);
        return;
    }
    if (stt == STT::Vector3TweenMove) {
        if (auto* go = target.get()) go->transform().SetPosition(currPosition);
    }
    if (UpdateCallBackV3) UpdateCallBackV3(currPosition);
}

void SimpleTweenObject::RunComplete() {
    if (completeCallBack.empty()) return;
    // Callbacks added while these run wait for the next completion.
    const int id = ID;
    // The list is moved out so that a callback adding another cannot reallocate the vector being
    // looped over.
    auto calls = std::move(completeCallBack);
    completeCallBack.clear();
    for (auto& c : calls) c();
    // The object now belongs to another tween, which must not inherit these callbacks.
    if (ID != id) {
        TweenReentry::Retire(calls);
        return;
    }
    // The callbacks that ran go back in front: if A and B ran and A added C, the list becomes A,
    // B, C.
    calls.insert(calls.end(), std::make_move_iterator(completeCallBack.begin()),
                 std::make_move_iterator(completeCallBack.end()));
    completeCallBack = std::move(calls);
}

void SimpleTweenObject::Cancel(bool OnComplete) { Cancel(OnComplete, CancelCondition::AsIs); }

void SimpleTweenObject::Cancel(bool OnComplete, CancelCondition condition) {
    if (IsFree) return;
    TweenReentry guard;
    // Set before anything is reported, so a callback that cancels this tween again returns at once
    // instead of recursing.
    IsFree = true;
    IsCycled = false;
    if (condition == CancelCondition::SetEndValue) {
        currValue = endValue;
        currPosition = endPosition;
    } else if (condition == CancelCondition::SetStartValue) {
        currValue = startValue;
        currPosition = startPosition;
    }
    const int id = ID;
    Report();
    if (OnComplete && ID == id) RunComplete();
}

void SimpleTweenObject::Cancel(bool OnComplete, float value) {
    // Start and end change too, so a later Restart stays at this value instead of running the old
    // range.
    currValue = startValue = endValue = value;
    Cancel(OnComplete, CancelCondition::AsIs);
}

void SimpleTweenObject::Cancel(bool OnComplete, Vector3 value) {
    currPosition = value;
    Cancel(OnComplete, CancelCondition::AsIs);
}

}  // namespace Tarvo
