#pragma once
#include <functional>

#include "effects/CRCurve.h"
#include "effects/DisplayMode.h"
#include "platform/engine/Core.h"
#include "tween/EaseAnim.h"
#include "tween/SimpleTween.h"

namespace Tarvo {

// A designer-drawn path on a scene object, and the motions along it: in a set time with an easing, or
// speeding up evenly from one speed to another.
class SceneCurve : public Component {
public:
    CRCurve curve;
    DisplayMode displayMode = DisplayMode::DisplaySelected;
    Color color = Color::White();
    bool created = false;
    SceneEvent ChangeCurveEvent;
    bool debug = false;  // logs every step of an accelerated motion

    static void Fields(FieldList<SceneCurve>& f) {
        f("curve", &SceneCurve::curve)("displayMode", &SceneCurve::displayMode)("color", &SceneCurve::color)(
            "created", &SceneCurve::created)("ChangeCurveEvent", &SceneCurve::ChangeCurveEvent)(
            "debug", &SceneCurve::debug);
    }

    bool Created() const { return created; }
    int HandlesCount() const { return created ? curve.HandlesCount() : 0; }
    float Length() const { return created ? curve.Length() : 0; }

    void Awake() override;
    // The default path: a dip through three points, or, on an interface element, a line up its middle.
    void SetInitial();

    void AddPoint(int selectedIndex);
    void AddPoint(Vector3 position);
    void RemovePoint(int selectedIndex);
    void ChangePoint(int selectedIndex, Vector3 position);
    Vector3 GetHandlePosition(int index) const { return curve.GetHandlePosition(index); }
    // The world point at a distance along the path, as `relativeTo` places the curve.
    Vector3 WorldPosition(const Transform* relativeTo, float dist) const;

    // Glides `gObject` from the start to the end in `time` seconds. Cancel the returned tween to stop it;
    // the completion runs even when the object went away meanwhile.
    SimpleTweenObject& MoveAlongPath(Ref<GameObject> gObject, Ref<Transform> relativeTo, float time,
                                     float delay, EaseAnim easeAnim, std::function<void()> completeCallBack);
    // Moves `gObject` from the start at `startSpeed`, speeding up evenly by (endSpeed - startSpeed)^2 /
    // Length per second squared, until it reaches the end; a new call stops the previous one. A path of
    // length 0, or speeds that never get anywhere, end at once at the end.
    void MoveAlongPath(Ref<GameObject> gObject, Ref<Transform> relativeTo, float startSpeed, float endSpeed,
                       float delay, std::function<void()> completeCallBack);

private:
    Routine Accelerated(Ref<GameObject> gObject, Ref<Transform> relativeTo, float startSpeed, float endSpeed,
                        float delay, std::function<void()> completeCallBack);
    void Place(const Ref<GameObject>& gObject, const Ref<Transform>& relativeTo, float dist) const;
    RoutineHandle accelerated_ = 0;
};

}  // namespace Tarvo
