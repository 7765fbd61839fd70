#pragma once
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "tween/CancelCondition.h"
#include "tween/Easing.h"
#include "tween/SimpleTweenObject.h"

namespace Tarvo {

// The tween manager: owns every tween object and advances them all once per frame. It creates itself
// on first use, on a scene object of its own that survives scene loads.
class SimpleTween : public Component {
public:
    using SimpleTweenObject = Tarvo::SimpleTweenObject;
    using CancelCondition = Tarvo::CancelCondition;

    static constexpr float PI = Easing::PI;
    static constexpr float PId2 = Easing::PId2;

    // Free and busy objects, in creation order.
    static inline std::vector<std::unique_ptr<SimpleTweenObject>> tweenObjects;
    static inline Ref<SimpleTween> Instance;

    int length = 0;
    int freeInd = -1;

    static SimpleTweenObject& Value(Ref<GameObject> target, float start, float end, float time);
    static SimpleTweenObject& Value(Ref<GameObject> target, Vector3 start, Vector3 end, float time);
    // Also writes the target's world position on every step.
    static SimpleTweenObject& Move(Ref<GameObject> target, Vector3 start, Vector3 end, float time);

    static void Cancel(Ref<GameObject> target, bool OnComplete);
    static void Cancel(Ref<GameObject> target, bool OnComplete, CancelCondition condition);
    static void Cancel(Ref<GameObject> target, bool OnComplete, float value);
    static void Cancel(Ref<GameObject> target, bool OnComplete, Vector3 value);
    static void Cancel(int id, bool OnComplete);
    static void Cancel(int id, bool OnComplete, CancelCondition condition);
    static void ForceCancel(Ref<GameObject> target) { Cancel(target, false); }
    static void ForceCancelAll();
    // Takes the tween out of the pool without any callback.
    static void Remove(int id);

    static void Create();

    void Update() override;
    void OnDestroy() override;

private:
    static constexpr int KeptWithoutTrimming = 50;
    static SimpleTweenObject& CreateTweenObject();
    // The pool, emptied first when the manager that owned it is gone.
    static std::vector<std::unique_ptr<SimpleTweenObject>>& Pool();
    template <class F>
    static void CancelByTarget(Ref<GameObject> target, F cancel);
    static void DropPool();
};

}  // namespace Tarvo
