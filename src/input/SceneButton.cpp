/*
 * Turns the touch pad's messages into a look, a state and clicks. A press stores its touch number,
 * and later messages count only if they carry the same one. Pressed is the lasting state, while
 * the pressed look during a touch is only shown, so sliding off can go back to the state's own
 * sprite.
 */
#include "input/SceneButton.h"

#include "platform/input/Collider2D.h"

namespace Tarvo {

void SceneButton::Awake() {
    spriteRenderer = GetComponent<SpriteRenderer>();
    auto on = [this](void (SceneButton::*handler)(TouchPadEventArgs&)) {
        return [this, handler](TouchPadEventArgs& e) { (this->*handler)(e); };
    };
    subscriptions_.push_back(PointerDownEvent.Subscribe(on(&SceneButton::OnDown)));
    subscriptions_.push_back(PointerUpEvent.Subscribe(on(&SceneButton::OnUp)));
    subscriptions_.push_back(DragExitEvent.Subscribe(on(&SceneButton::OnLeave)));
    subscriptions_.push_back(DragEnterEvent.Subscribe(on(&SceneButton::OnEnter)));
    subscriptions_.push_back(DragBeginEvent.Subscribe(on(&SceneButton::OnDragBegin)));
}

void SceneButton::Show(const SpritePtr& sprite) {
    if (auto* r = spriteRenderer.get(); r && sprite) r->sprite = sprite;
}

void SceneButton::ShowState() {
    if (normalSprite && pressedSprite) Show(Pressed ? pressedSprite : normalSprite);
}

void SceneButton::SetPressed() {
    Pressed = true;
    // The look changes only when both sprites are set; the state changes regardless.
    if (normalSprite) Show(pressedSprite);
}

void SceneButton::Release() {
    Pressed = false;
    if (pressedSprite) Show(normalSprite);
}

bool SceneButton::Under(const TouchPadEventArgs& e) const {
    for (auto* c : gameObject().GetComponents<Collider2D>())
        if (e.Hits(c)) return true;
    return false;
}

void SceneButton::OnDown(TouchPadEventArgs& e) {
    if (!interactable) return;
    pDown = true;
    pressTouch_ = e.touch;
    // A latching button flips here, not on release, so sliding off does not undo it.
    if (canFixed) Pressed = !Pressed;
    Show(pressedSprite);
}

void SceneButton::OnUp(TouchPadEventArgs& e) {
    if (!interactable || !pDown) return;
    // Read before pDown is cleared, because Held needs it. If touch 3 slides off and ends
    // elsewhere, pDown stays set; touch 4 released here then fails the number check and does not
    // click.
    bool click = Held(e);  // a press left over from an earlier touch does not count
    pDown = false;
    if (!canFixed && click) Pressed = false;
    ShowState();
    if (!click) return;
    // The click handler may destroy this button, so the second event is raised only if it still
    // exists.
    Ref<SceneButton> self = this;
    clickEvent.Invoke();
    if (self) clickEventAction.Raise(*this);
}

void SceneButton::OnLeave(TouchPadEventArgs& e) {
    // Leaves pDown set, so coming back within the same touch can still click.
    if (Held(e)) ShowState();
}

void SceneButton::OnEnter(TouchPadEventArgs& e) {
    if (interactable && Held(e)) Show(pressedSprite);
}

void SceneButton::OnDragBegin(TouchPadEventArgs& e) {
    // the first drag step may already be off the button: the pad then says nothing else to it
    if (Held(e) && !Under(e)) ShowState();
}

TARVO_COMPONENT(SceneButton);

}  // namespace Tarvo
