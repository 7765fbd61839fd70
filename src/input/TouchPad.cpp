/*
 * Turns the platform's pointer events into messages for the colliders under the finger and into
 * screen-wide events. A press creates one record that the whole touch shares, and hitList keeps
 * the colliders the finger was last on; drag steps compare it with the new hits to find what was
 * left and entered. routed_ is set by a press that was passed on and cleared when it ends, so
 * drags and releases without such a press send nothing.
 */
#include "input/TouchPad.h"

#include <algorithm>

#include "platform/input/PointerInput.h"
#include "platform/render/Camera.h"

namespace Tarvo {

namespace {
bool Contains(const std::vector<Ref<Collider2D>>& list, const Ref<Collider2D>& c) {
    return std::find(list.begin(), list.end(), c) != list.end();
}
}  // namespace

TouchPad* TouchPad::Instance() { return Singleton<TouchPad>::Instance(); }

void TouchPad::Awake() {
    // A pad that cannot claim the singleton subscribes to nothing and stays idle.
    if (!Singleton<TouchPad>::Claim(*this)) return;
    IsActive = true;
    auto on = [this](auto handler) {
        return [this, handler](const PointerEventData& e) { (this->*handler)(e); };
    };
    subscriptions_.push_back(PointerInput::DownEvent().Subscribe(on(&TouchPad::OnPointerDown)));
    subscriptions_.push_back(PointerInput::BeginDragEvent().Subscribe(on(&TouchPad::OnBeginDrag)));
    subscriptions_.push_back(PointerInput::DragEvent().Subscribe(on(&TouchPad::OnDrag)));
    subscriptions_.push_back(PointerInput::UpEvent().Subscribe(on(&TouchPad::OnPointerUp)));
    subscriptions_.push_back(PointerInput::ExitEvent().Subscribe(on(&TouchPad::OnPointerExit)));
    // A pad that outlives its scene must not wait for the release of a press the platform forgot.
    subscriptions_.push_back(SceneManager::sceneLoaded().Subscribe([this](Scene&) { Forget(); }));
}

void TouchPad::OnDestroy() {
    // The handlers hold a plain pointer to this pad, so they must go before it does.
    subscriptions_.clear();
    Singleton<TouchPad>::Release(*this);
}

// Makes the next press start fresh. The touch counter is not reset, so a number kept by a button
// from an old press cannot match a new touch.
void TouchPad::Forget() {
    IsTouched = false;
    routed_ = false;
    hitList.clear();
    newHitList.clear();
}

Vector3 TouchPad::GetWorldTouchPos() const {
    Camera* cam = Camera::main();
    // Without a main camera the screen position is returned unconverted.
    return cam ? cam->ScreenToWorldPoint({ScreenTouchPos.x, ScreenTouchPos.y, 0})
               : Vector3{ScreenTouchPos.x, ScreenTouchPos.y, 0};
}

void TouchPad::Send(const Ref<Collider2D>& collider, Message message, TouchPadEventArgs& e) {
    Collider2D* c = collider.get();
    if (!c || c->DestroyRequested()) return;
    // Collects the targets first and checks each again before its call, since a handler may
    // destroy components of the same object.
    std::vector<Ref<TouchPadMessageTarget>> targets;
    for (auto* t : c->gameObject().GetComponents<TouchPadMessageTarget>()) targets.emplace_back(t);
    for (auto& ref : targets)
        if (auto* t = ref.get(); t && !t->DestroyRequested()) (t->*message)(e);
}

void TouchPad::Step(const PointerEventData& e, TouchPadEventArgs::Phase phase) {
    ScreenTouchPos = e.position;
    // The step is taken from oldPosition before that is overwritten: from x = 100 to 130 it is 30.
    tpea->SetTouch(e.position, e.position - oldPosition, phase);
    oldPosition = e.position;
}

void TouchPad::OnPointerDown(const PointerEventData& e) {
    // An inactive pad still notes the touch but leaves routed_ false, so the rest of it reaches no
    // target.
    if (!IsActive) {
        IsTouched = true;
        return;
    }
    if (IsTouched) return;  // a second finger
    IsTouched = true;
    routed_ = true;
    tpea = std::make_shared<TouchPadEventArgs>();
    // The number lets receivers tell this touch from earlier ones; SceneButton relies on it.
    tpea->touch = ++touches_;
    ScreenTouchPos = oldPosition = e.position;
    pointerID = e.pointerId;
    tpea->SetTouch(e.position, {}, TouchPadEventArgs::Phase::Began);
    // SetTouch has just filled the record's hits for this position.
    hitList = tpea->hits;
    // Handlers may open windows, destroy buttons or even this pad: walk copies and stop when it is gone.
    Ref<TouchPad> self = this;
    // A shared pointer of its own keeps the record alive even if a handler destroys the pad.
    auto record = tpea;
    for (auto& c : std::vector(hitList)) {
        Send(c, &TouchPadMessageTarget::PointerDown, *record);
        if (!self) return;
        // The first collider that survives its own message and has a target becomes firstSelected;
        // otherwise the next one is tried.
        if (!record->firstSelected)
            if (Collider2D* live = c.get(); live && !live->DestroyRequested())
                record->firstSelected = live->GetComponent<TouchPadMessageTarget>();
    }
    ScreenPointerDownEvent.Raise(*record);
}

void TouchPad::OnBeginDrag(const PointerEventData& e) {
    if (!IsActive || !routed_) return;
    if (e.pointerId == pointerID) {
        Step(e, TouchPadEventArgs::Phase::Moved);
        newHitList = tpea->hits;
        Ref<TouchPad> self = this;
        auto record = tpea;
        // DragBegin goes to the colliders of the press, even those the finger has already left. No
        // exit or enter is sent for that first move; hitList just takes the new hits afterwards.
        for (auto& c : std::vector(hitList)) {
            Send(c, &TouchPadMessageTarget::DragBegin, *record);
            if (!self) return;
        }
        ScreenDragEvent.Raise(*record);
        if (!self) return;
    }
    hitList = newHitList;
}

void TouchPad::OnDrag(const PointerEventData& e) {
    if (!IsActive || !routed_ || e.pointerId != pointerID) return;
    Step(e, TouchPadEventArgs::Phase::Moved);
    newHitList = tpea->hits;
    Ref<TouchPad> self = this;
    auto record = tpea;
    // With A and B before and B and C after, A gets DragExit, B gets Drag and C gets DragEnter.
    // Exits and drags go out before enters.
    auto before = hitList, after = newHitList;
    for (auto& c : before) {
        Send(c, Contains(after, c) ? &TouchPadMessageTarget::Drag : &TouchPadMessageTarget::DragExit,
             *record);
        if (!self) return;
    }
    for (auto& c : after) {
        if (!Contains(before, c)) Send(c, &TouchPadMessageTarget::DragEnter, *record);
        if (!self) return;
    }
    // Updated before the screen event, so its handlers find the current list.
    hitList = after;
    ScreenDragEvent.Raise(*record);
}

void TouchPad::OnPointerUp(const PointerEventData& e) { EndTouch(e, true); }

// Colliders get the same messages as on a release; only the screen-wide up event is left out.
void TouchPad::OnPointerExit(const PointerEventData& e) { EndTouch(e, false); }

void TouchPad::EndTouch(const PointerEventData& e, bool raiseUp) {
    IsTouched = false;
    if (!routed_) return;  // its press reached no target: neither may its release
    routed_ = false;
    if (IsActive && e.pointerId == pointerID) Step(e, TouchPadEventArgs::Phase::Ended);
    Ref<TouchPad> self = this;
    auto record = tpea;
    // The list is emptied before any message goes out, so handlers already find the touch
    // finished.
    auto before = std::exchange(hitList, {});
    auto under = record->hits;
    newHitList.clear();
    for (auto& c : before) {
        Send(c, &TouchPadMessageTarget::PointerUp, *record);
        if (!self) return;
    }
    // Every collider under the finger gets PointerUp once and then DragDrop, while one that is
    // only in the earlier list gets PointerUp alone. With A before and A and B under, A is skipped
    // here for PointerUp but still gets DragDrop.
    for (auto& c : under) {
        if (!Contains(before, c)) Send(c, &TouchPadMessageTarget::PointerUp, *record);
        if (!self) return;
        Send(c, &TouchPadMessageTarget::DragDrop, *record);
        if (!self) return;
    }
    if (raiseUp) ScreenPointerUpEvent.Raise(*record);
}

TARVO_COMPONENT(TouchPad);

}  // namespace Tarvo
