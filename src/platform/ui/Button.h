#pragma once
#include "platform/engine/SceneEvent.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Selectable.h"

namespace Tarvo {

// A canvas button: clicks when released over itself after a press that began on it. With a pressed sprite
// its image shows that sprite while held.
class Button : public Selectable {
public:
    SpritePtr pressedSprite;
    SceneEvent onClick;  // designers bind it to a handler such as Spin_Click

    static void Fields(FieldList<Button>& f) {
        f.Inherit<Selectable>()("pressedSprite", &Button::pressedSprite)("onClick", &Button::onClick);
    }
    void OnPointerClick(const PointerEventData& e) override;
    // Clicks as a release would (keyboard, tests).
    void Press();

protected:
    void ApplyState() override;

private:
    SpritePtr normalSprite_;
};

}  // namespace Tarvo
