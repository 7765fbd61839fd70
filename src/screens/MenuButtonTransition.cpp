/*
 * Subscribes to the button's press and release and swaps the label's boldness and colour. The
 * subscriptions live in subs_ until OnDestroy clears them.
 */
#include "screens/MenuButtonTransition.h"

#include "platform/ui/Button.h"

namespace Tarvo {

TARVO_COMPONENT(MenuButtonTransition);

void MenuButtonTransition::Start() {
    Button* b = GetComponent<Button>();
    if (!b) return;
    Ref<MenuButtonTransition> self(this);
    Ref<Button> button(b);
    subs_.push_back(b->PointerDownEvent.Subscribe([self, button](const PointerEventData&) {
        MenuButtonTransition* t = self.get();
        Button* btn = button.get();
        if (!t || !btn || !btn->IsInteractable() || !t->buttonText) return;
        t->buttonText->bold = t->pressedFont;
        t->buttonText->color = t->pressedFontMat;
    }));
    // Unlike the press, the release does not ask whether the button is interactable, so one
    // disabled while held still gets its normal face back.
    subs_.push_back(b->PointerUpEvent.Subscribe([self](const PointerEventData&) {
        MenuButtonTransition* t = self.get();
        if (!t || !t->buttonText) return;
        t->buttonText->bold = t->normalFont;
        t->buttonText->color = t->normalFontMat;
    }));
}

}  // namespace Tarvo
