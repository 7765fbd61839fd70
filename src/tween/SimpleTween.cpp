/*
 * Keeps one static list of reusable tween objects and drives it from a single scene component.
 * Value and Move make sure the manager exists, take a free object or append one, and fill it
 * through Build; Update then advances the list by the frame time until objects turn free again.
 * Callbacks run inside Update and the cancel calls and may themselves create, cancel or remove
 * tweens, so these methods hold a TweenReentry guard and allow for a pool that changes under them.
 */
#include "tween/SimpleTween.h"

#include <algorithm>

#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "tween/TweenReentry.h"

namespace Tarvo {

void SimpleTween::Create() {
    if (Instance) return;
    auto& go = GameObject::Create("SimpleTween");
    Instance = &go.AddComponent<SimpleTween>();
    // The static list can still hold tweens of an earlier manager; without this the new one would
    // carry on advancing them.
    DropPool();
    DontDestroyOnLoad(go);
}

void SimpleTween::DropPool() {
    TweenReentry guard;
    TweenReentry::Retire(tweenObjects);
}

std::vector<std::unique_ptr<SimpleTweenObject>>& SimpleTween::Pool() {
    if (!Instance && !tweenObjects.empty()) DropPool();
    return tweenObjects;
}

SimpleTweenObject& SimpleTween::CreateTweenObject() {
    // A reused object stays marked free until Build resets it, so the caller must build it before
    // another tween is requested.
    for (auto& o : tweenObjects)
        if (o->IsFree) return *o;
    tweenObjects.push_back(std::make_unique<SimpleTweenObject>());
    return *tweenObjects.back();
}

SimpleTweenObject& SimpleTween::Value(Ref<GameObject> target, float start, float end, float time) {
    // Create comes first because it empties the pool when it makes a manager, which would discard
    // an object taken earlier.
    Create();
    auto& o = CreateTweenObject();
    o.Build(target, start, end, time);
    return o;
}

SimpleTweenObject& SimpleTween::Value(Ref<GameObject> target, Vector3 start, Vector3 end, float time) {
    Create();
    auto& o = CreateTweenObject();
    o.Build(target, start, end, time, SimpleTweenObject::STT::Vector3Tween);
    return o;
}

SimpleTweenObject& SimpleTween::Move(Ref<GameObject> target, Vector3 start, Vector3 end, float time) {
    Create();
    auto& o = CreateTweenObject();
    o.Build(target, start, end, time, SimpleTweenObject::STT::Vector3TweenMove);
    return o;
}

void SimpleTween::Update() {
    if (Instance.get() != this) return;  // a stray second manager must not advance tweens twice
    TweenReentry guard;
    auto& pool = tweenObjects;
    length = static_cast<int>(pool.size());
    if (length == 0) return;
    freeInd = -1;
    const float dt = Time::deltaTime();
    // Objects that callbacks append wait for the next pass; a removal can shorten the list meanwhile.
    for (int i = 0; i < length && i < static_cast<int>(pool.size()); ++i) {
        pool[i]->Update(dt);
        // The size is checked again because the callbacks just run may have removed objects.
        if (i < static_cast<int>(pool.size()) && pool[i]->IsFree) freeInd = i;
    }
    // Shrink a burst back gradually: one free object per frame while the pool is over its usual size. A
    // callback later in the pass may have handed the object at freeInd to a new tween: then the highest
    // free one below it goes instead.
    if (length > KeptWithoutTrimming && freeInd >= 0) {
        for (int i = std::min(freeInd, static_cast<int>(pool.size()) - 1); i >= 0; --i) {
            if (!pool[i]->IsFree) continue;
            TweenReentry::Retire(pool[i]);
            pool.erase(pool.begin() + i);
            break;
        }
    }
}

void SimpleTween::OnDestroy() {
    // A stray second manager must leave the pool alone while the real one lives; if Instance no
    // longer refers to anything, the tweens have no owner and go too.
    if (!Instance || Instance.get() == this) DropPool();
}

template <class F>
void SimpleTween::CancelByTarget(Ref<GameObject> target, F cancel) {
    GameObject* go = target.get();
    // A destroyed target matches nothing, so its tweens can be cancelled only by ID or all
    // together.
    if (!go) return;
    TweenReentry guard;
    // Matches are collected before any is cancelled, since a callback may grow or shrink the pool
    // and invalidate the loop over it.
    std::vector<SimpleTweenObject*> found;
    for (auto& o : Pool())
        if (o->target.get() == go) found.push_back(o.get());
    for (auto* o : found) cancel(*o);
}

void SimpleTween::Cancel(Ref<GameObject> target, bool OnComplete) {
    Cancel(target, OnComplete, CancelCondition::AsIs);
}

void SimpleTween::Cancel(Ref<GameObject> target, bool OnComplete, CancelCondition condition) {
    CancelByTarget(target, [&](SimpleTweenObject& o) { o.Cancel(OnComplete, condition); });
}

void SimpleTween::Cancel(Ref<GameObject> target, bool OnComplete, float value) {
    CancelByTarget(target, [&](SimpleTweenObject& o) { o.Cancel(OnComplete, value); });
}

void SimpleTween::Cancel(Ref<GameObject> target, bool OnComplete, Vector3 value) {
    CancelByTarget(target, [&](SimpleTweenObject& o) { o.Cancel(OnComplete, value); });
}

void SimpleTween::Cancel(int id, bool OnComplete) { Cancel(id, OnComplete, CancelCondition::AsIs); }

void SimpleTween::Cancel(int id, bool OnComplete, CancelCondition condition) {
    TweenReentry guard;
    auto& pool = Pool();
    // The count is fixed up front, so tweens that callbacks append are not visited.
    const std::size_t n = pool.size();
    for (std::size_t i = 0; i < n && i < pool.size(); ++i)
        if (pool[i]->ID == id) pool[i]->Cancel(OnComplete, condition);
}

void SimpleTween::ForceCancelAll() {
    TweenReentry guard;
    auto& pool = Pool();
    const std::size_t n = pool.size();
    // Complete callbacks are skipped, but each busy tween still reports its current value once
    // more.
    for (std::size_t i = 0; i < n && i < pool.size(); ++i) pool[i]->Cancel(false, CancelCondition::AsIs);
}

void SimpleTween::Remove(int id) {
    TweenReentry guard;
    auto& pool = Pool();
    for (auto i = pool.size(); i-- > 0;) {
        if (pool[i]->ID == id) {
            // The caller may be a callback of this very tween, so the object goes to Retire before
            // its slot is erased.
            TweenReentry::Retire(pool[i]);
            pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

}  // namespace Tarvo
