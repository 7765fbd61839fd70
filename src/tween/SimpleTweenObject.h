#pragma once
#include <functional>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "tween/CancelCondition.h"
#include "tween/EaseAnim.h"
#include "tween/Easing.h"
#include "tween/TweenReentry.h"

namespace Tarvo {

// One pooled tween: a float or a vector eased from a start to an end value. The manager owns it; callers
// keep its ID, or a reference only while they chain setters right after creating it.
// A tween whose target is destroyed runs on to its end and completes, so sequences and groups waiting on
// it finish; it only stops moving the target. Its callbacks therefore reach what they touch through weak
// handles (Ref, weak_ptr) and check them.
class SimpleTweenObject {
public:
    enum class STT : int { FloatTween = 0, Vector3Tween = 1, Vector3TweenMove = 2 };

    static inline int lastID = 1;

    Ref<GameObject> target;
    int ID = 0;
    EaseAnim easeAnim = EaseAnim::EaseLinear;
    bool IsFree = false;
    bool IsCycled = false;
    float startValue = 0, endValue = 0, dValue = 0, currValue = 0;
    Vector3 startPosition, endPosition, dPosition, currPosition;
    float tweenTime = 0;
    float currTime = 0;
    float delay = 0;
    float minValue = 0, maxValue = 0;
    STT stt = STT::FloatTween;
    bool timeLeft = false;

    SimpleTweenObject& SetEase(EaseAnim ease);
    SimpleTweenObject& SetDelay(float seconds);
    SimpleTweenObject& SetOnUpdate(std::function<void(float)> callback);
    SimpleTweenObject& SetOnUpdate(std::function<void(Vector3)> callback);
    SimpleTweenObject& SetCycled();
    SimpleTweenObject& AddCompleteCallBack(std::function<void()> callback);
    SimpleTweenObject& Restart();

    void Cancel(bool OnComplete);
    void Cancel(bool OnComplete, CancelCondition condition);
    void Cancel(bool OnComplete, float value);
    void Cancel(bool OnComplete, Vector3 value);

    void Update(float deltaTime);

    // Used by the manager's pool.
    void Build(Ref<GameObject> newTarget, float start, float end, float time);
    void Build(Ref<GameObject> newTarget, Vector3 start, Vector3 end, float time, STT kind);

private:
    void Reset(Ref<GameObject> newTarget, float time, STT kind);
    void UpdateValue();
    void Report();
    void RunComplete();

    std::vector<std::function<void()>> completeCallBack;
    TweenCallback<void(float)> UpdateCallBack;
    TweenCallback<void(Vector3)> UpdateCallBackV3;
    Easing::EaseFunc EaseFunc = Easing::EaseLinear;
};

}  // namespace Tarvo
