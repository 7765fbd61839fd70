/*
 * Fires onClick for a pointer click or a Press while the button is interactable, and swaps its
 * image's sprite to match the pressed state.
 */
#include "platform/ui/Button.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"

namespace Tarvo {

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) onClick.Invoke();
}

void Button::Press() {
    if (IsInteractable()) onClick.Invoke();
}

void Button::ApplyState() {
    Selectable::ApplyState();
    if (!pressedSprite) return;
    auto* image = dynamic_cast<Image*>(targetGraphic.get());
    if (!image) return;
    // Skipped while the pressed sprite is showing, so repeated calls during a hold do not lose the
    // normal one; a sprite assigned in between is picked up.
    if (image->sprite != pressedSprite) normalSprite_ = image->sprite;
    image->sprite = IsPressed() ? pressedSprite : normalSprite_;
}

TARVO_COMPONENT(Button);

}  // namespace Tarvo
