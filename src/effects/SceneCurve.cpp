/*
 * Keeps a curve with its change event and moves objects along it by distance. Edits go to the
 * curve first and are announced afterwards, so listeners read the new shape. Both motions reduce
 * to a distance that Place turns into a world position: one gets it from an eased tween, the other
 * computes it each frame in a routine. Only the routine is tracked in accelerated_, so starting an
 * accelerated motion doesn't cancel a tween already running.
 */
#include "effects/SceneCurve.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/RectTransform.h"

namespace Tarvo {

void SceneCurve::Awake() {
    // HandlesCount and Length report 0 until created is set, so a curve that arrives with handles
    // must set it here to be usable.
    if (curve.HandlesCount() > 0)
        created = true;  // drawn in scene data
    else if (!created)
        SetInitial();
}

void SceneCurve::SetInitial() {
    if (auto* rt = GetComponent<RectTransform>()) {
        const float h = rt->rect().height;
        // Four handles at equal steps: a height of 600 gives y = -300, -100, 100 and 300.
        curve = CRCurve({{0, -h / 2, 0}, {0, -h / 6, 0}, {0, h / 6, 0}, {0, h / 2, 0}});
    } else {
        curve = CRCurve({{-1, 0, 0}, {0, -1, 0}, {1, 0, 0}});
    }
    ChangeCurveEvent.Invoke();
    created = true;
    Log::Write(std::string("created") + (created ? "True" : "False"));
}

void SceneCurve::AddPoint(int selectedIndex) {
    // The event follows even when the curve ignored an invalid index, so it doesn't prove that the
    // shape changed.
    curve.AddPoint(selectedIndex);
    ChangeCurveEvent.Invoke();
}

void SceneCurve::AddPoint(Vector3 position) {
    curve.AddPoint(position);
    ChangeCurveEvent.Invoke();
}

void SceneCurve::RemovePoint(int selectedIndex) {
    curve.RemovePoint(selectedIndex);
    ChangeCurveEvent.Invoke();
}

void SceneCurve::ChangePoint(int selectedIndex, Vector3 position) {
    curve.ChangePoint(selectedIndex, position);
    ChangeCurveEvent.Invoke();
}

Vector3 SceneCurve::WorldPosition(const Transform* relativeTo, float dist) const {
    Vector3 p = curve.GetPosition(dist);
    // Without a transform the curve's local point is returned unchanged, and Place then uses it as
    // a world position.
    return relativeTo ? relativeTo->TransformPoint(p) : p;
}

void SceneCurve::Place(const Ref<GameObject>& gObject, const Ref<Transform>& relativeTo, float dist) const {
    if (GameObject* go = gObject.get()) go->transform().SetPosition(WorldPosition(relativeTo.get(), dist));
}

SimpleTweenObject& SceneCurve::MoveAlongPath(Ref<GameObject> gObject, Ref<Transform> relativeTo, float time,
                                             float delay, EaseAnim easeAnim,
                                             std::function<void()> completeCallBack) {
    // The tween may outlive this component. The reference lets the update do nothing in that case,
    // while the completion stays independent of it.
    Ref<SceneCurve> self = this;
    // Not tied to the moved object: its completion must come even if the object goes mid-way.
    return SimpleTween::Value(nullptr, 0, Length(), time)
        .SetEase(easeAnim)
        .SetDelay(delay)
        .SetOnUpdate([self, gObject, relativeTo](float d) {
            if (self) self->Place(gObject, relativeTo, d);
        })
        .AddCompleteCallBack(std::move(completeCallBack));
}

void SceneCurve::MoveAlongPath(Ref<GameObject> gObject, Ref<Transform> relativeTo, float startSpeed,
                               float endSpeed, float delay, std::function<void()> completeCallBack) {
    // Stopping the earlier routine first keeps two of them from placing objects in the same
    // frames.
    if (accelerated_) StopRoutine(accelerated_);
    accelerated_ = StartRoutine(Accelerated(std::move(gObject), std::move(relativeTo), startSpeed, endSpeed,
                                            delay, std::move(completeCallBack)));
}

Routine SceneCurve::Accelerated(Ref<GameObject> gObject, Ref<Transform> relativeTo, float startSpeed,
                                float endSpeed, float delay, std::function<void()> completeCallBack) {
    co_await WaitSeconds(delay);
    const float length = Length();
    const float dv = endSpeed - startSpeed;
    // d(t) = a t^2 / 2 + startSpeed t with a = dv^2 / length: without a length, or with neither a start
    // speed nor a change of speed, it never reaches the end.
    const float a = length > 0 ? dv * dv / length : 0;
    // Infinite values are refused because infinity times an elapsed time of 0 is not a number,
    // which would then be used as a position.
    const bool moves = std::isfinite(a) && std::isfinite(startSpeed) && (a > 0 || startSpeed > 0);
    if (!(length > 0) || !moves) {
        Log::Write("move: no progress possible along '" + gameObject().name + "', placed at the end");
        Place(gObject, relativeTo, length);
    } else {
        // Length 4 with speeds 0.5 and 3.5 gives a = 9 / 4 = 2.25, so after 1 s d = 1.125 + 0.5 =
        // 1.625. A negative start speed first takes d below 0; the clamp holds the object at the
        // start until the acceleration wins.
        float d = 0, elapsed = 0;
        while (d < length) {
            if (debug) Log::Write("move: " + std::to_string(d));
            elapsed += Time::deltaTime();
            d = a * elapsed * elapsed / 2 + startSpeed * elapsed;
            // The last step lands past the end; there it stops, rather than wrapping back to the start.
            Place(gObject, relativeTo, std::clamp(d, 0.0f, length));
            co_await WaitEndOfFrame();
        }
    }
    // Cleared before the completion, which may start another accelerated motion: that call must
    // not try to stop this routine, and clearing later would lose its new handle.
    accelerated_ = 0;
    if (completeCallBack) completeCallBack();
}

TARVO_COMPONENT(SceneCurve);

}  // namespace Tarvo
