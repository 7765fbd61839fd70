/*
 * Keeps the graphic's enabled state equal to isOn. A click on an interactable toggle goes through
 * SetIsOn, which updates the graphic first and raises onValueChanged afterwards.
 */
#include "platform/ui/Toggle.h"

#include "platform/engine/GameObject.h"

namespace Tarvo {

void Toggle::Start() { SetIsOnWithoutNotify(isOn); }

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn = on;
    if (Graphic* g = graphic.get()) g->SetEnabled(on);
}

void Toggle::SetIsOn(bool on) {
    bool changed = on != isOn;
    SetIsOnWithoutNotify(on);
    if (changed) onValueChanged.Raise(on);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) SetIsOn(!isOn);
}

TARVO_COMPONENT(Toggle);

}  // namespace Tarvo
