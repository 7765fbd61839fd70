/*
 * Turns the button's touch messages into two requests: ClickEvent on release and TrySetAutoEvent
 * to enter or leave auto mode. A press outside auto mode starts HoldTimer, which shares up and
 * downTime with the pointer handlers. The label follows ChangeAutoStateEvent, so it shows the
 * state the controls report, not the one asked for here.
 */
#include "slot/controls/SpinButtonBehavior.h"

#include <utility>

#include "input/SceneButton.h"
#include "slot/controls/SlotControls.h"

namespace Tarvo {

TARVO_COMPONENT(SpinButtonBehavior);

void SpinButtonBehavior::Fields(FieldList<SpinButtonBehavior>& f) {
    f("autoText", &SpinButtonBehavior::autoText)("slotControls", &SpinButtonBehavior::slotControls);
}

void SpinButtonBehavior::Awake() {
    if (auto* target = GetComponent<TouchPadMessageTarget>()) {
        touches_.push_back(
            target->PointerDownEvent.Subscribe([this](TouchPadEventArgs&) { OnPointerDown(); }));
        touches_.push_back(target->PointerUpEvent.Subscribe([this](TouchPadEventArgs&) { OnPointerUp(); }));
        touches_.push_back(target->DragExitEvent.Subscribe([this](TouchPadEventArgs&) { OnPointerExit(); }));
    }
}

void SpinButtonBehavior::Start() {
    if (SlotControls* c = slotControls.get())
        autoState_ = c->ChangeAutoStateEvent.Subscribe([this](bool on) { SetButtonText(on); });
    SetButtonText(InAuto());
}

bool SpinButtonBehavior::InAuto() const { return slotControls && slotControls->Auto(); }

bool SpinButtonBehavior::Usable() const {
    auto* b = GetComponent<SceneButton>();
    return !b || b->interactable;
}

void SpinButtonBehavior::SetButtonText(bool autoOn) {
    if (!autoText) return;
    autoText->text = !slotControls ? "" : autoOn ? "AUTO" : "Hold to AutoSpin";
}

void SpinButtonBehavior::OnPointerDown() {
    if (!Usable()) return;
    up = false;
    stoppedAuto_ = InAuto();
    if (stoppedAuto_) {
        TrySetAutoEvent.Raise(false);
        return;
    }
    downTime = Time::time();
    // A release and a new press can both fall between two checks of the old timer. Left running,
    // it would find up false again and count beside the new one.
    if (timing_) StopRoutine(timer_);
    timer_ = StartRoutine(HoldTimer());
}

Routine SpinButtonBehavior::HoldTimer() {
    timing_ = true;
    while (!up) {
        co_await WaitEndOfFrame();
        if (!up && Time::time() - downTime > HoldToAutoSeconds) {
            TrySetAutoEvent.Raise(true);
            break;
        }
    }
    timing_ = false;
}

void SpinButtonBehavior::OnPointerExit() { up = true; }

void SpinButtonBehavior::OnPointerUp() {
    if (!Usable()) return;
    up = true;
    // The flag is cleared for the next press. InAuto() can already be false by now, so without the
    // flag this release would raise a click.
    if (std::exchange(stoppedAuto_, false)) return;
    if (!InAuto()) ClickEvent.Raise();
}

}  // namespace Tarvo
