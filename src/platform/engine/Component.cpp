/*
 * Answers a component's questions from its scene object and hands routines and enable changes to
 * the current World.
 */
#include "platform/engine/Component.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace Tarvo {

Component::~Component() = default;

Transform& Component::transform() const { return go_->transform(); }

const std::string& Component::name() const { return go_->name; }

const std::string& Component::TypeName() const {
    // The result is a reference, so the empty name needs storage that outlives the call.
    static const std::string none;
    return typeName_ ? *typeName_ : none;
}

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // Before Awake, on an inactive object or once destruction is requested, only the flag changes
    // and World is not told.
    if (!go_ || !go_->activeInHierarchy() || !awoken_ || DestroyRequested()) return;
    if (on)
        World::Current().EnableComponent(*this);
    else
        World::Current().DisableComponent(*this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && go_ && go_->activeInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine routine) {
    return World::Current().StartRoutine(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) { World::Current().StopRoutine(handle); }

void Component::StopAllRoutines() { World::Current().StopRoutinesOf(*this); }

}  // namespace Tarvo
