/*
 * Tracks press and hover for a control and shows them as a tint on its target graphic, before
 * raising the matching event. The tint is worked out again each LateUpdate, since interactable and
 * the colours are public fields that can change without a call.
 */
#include "platform/ui/Selectable.h"

#include "platform/engine/GameObject.h"

namespace Tarvo {

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
    ApplyState();
}

void Selectable::LateUpdate() { ApplyState(); }

void Selectable::ApplyState() {
    if (Graphic* g = targetGraphic.get())
        g->stateTint = !interactable ? disabledColor : IsPressed() ? pressedColor : normalColor;
}

void Selectable::OnPointerDown(const PointerEventData& e) {
    pressed_ = IsInteractable();
    // CanvasInput sends no enter event with a press, so hover is set here.
    over_ = true;
    ApplyState();
    PointerDownEvent.Raise(e);
}

void Selectable::OnPointerUp(const PointerEventData& e) {
    pressed_ = false;
    ApplyState();
    PointerUpEvent.Raise(e);
}

void Selectable::OnPointerEnter(const PointerEventData&) {
    over_ = true;
    ApplyState();
}

void Selectable::OnPointerExit(const PointerEventData& e) {
    over_ = false;
    ApplyState();
    PointerExitEvent.Raise(e);
}

}  // namespace Tarvo
