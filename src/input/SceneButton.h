#pragma once
#include <cstdint>

#include "input/TouchPadMessageTarget.h"
#include "platform/engine/Core.h"
#include "platform/render/SpriteRenderer.h"

namespace Tarvo {

// A button on a sprite in the world (spin, lines, hold). It clicks on a release after a press that began
// on it in the same touch; a latching one (`canFixed`) toggles on every press. Sliding off shows the
// button as it was; coming back before the release still clicks.
class SceneButton : public TouchPadMessageTarget {
public:
    SpritePtr normalSprite;
    SpritePtr pressedSprite;
    bool canFixed = false;
    bool interactable = true;
    SceneEvent clickEvent;
    Event<SceneButton&> clickEventAction;
    Ref<SpriteRenderer> spriteRenderer;
    bool pDown = false;
    bool Pressed = false;

    static void Fields(FieldList<SceneButton>& f) {
        f.Inherit<TouchPadMessageTarget>()("normalSprite", &SceneButton::normalSprite)(
            "pressedSprite", &SceneButton::pressedSprite)("canFixed", &SceneButton::canFixed)(
            "interactable", &SceneButton::interactable)("clickEvent", &SceneButton::clickEvent);
    }
    void Awake() override;

    void SetPressed();
    void Release();

private:
    void OnDown(TouchPadEventArgs& e);
    void OnUp(TouchPadEventArgs& e);
    void OnLeave(TouchPadEventArgs& e);
    void OnEnter(TouchPadEventArgs& e);
    void OnDragBegin(TouchPadEventArgs& e);
    bool Held(const TouchPadEventArgs& e) const { return pDown && e.touch == pressTouch_; }
    bool Under(const TouchPadEventArgs& e) const;
    void Show(const SpritePtr& sprite);
    void ShowState();  // the look of the state, without the press

    std::uint64_t pressTouch_ = 0;
    std::vector<Subscription> subscriptions_;
};

}  // namespace Tarvo
