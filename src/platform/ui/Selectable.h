#pragma once
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Ref.h"
#include "platform/input/Keyboard.h"
#include "platform/input/PointerEventData.h"
#include "platform/ui/Graphic.h"

namespace Tarvo {

// Base of the canvas controls. It receives the pointer when a graphic of its own (or of a child without a
// control of its own) is the topmost under it: down, up, click (released over it), enter and exit.
class Selectable : public Component {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    static void Fields(FieldList<Selectable>& f) {
        f("interactable", &Selectable::interactable)("targetGraphic", &Selectable::targetGraphic)(
            "normalColor", &Selectable::normalColor)("pressedColor", &Selectable::pressedColor)(
            "disabledColor", &Selectable::disabledColor);
    }

    // Raised for every control, interactable or not, after its own handling.
    Event<const PointerEventData&> PointerDownEvent;
    Event<const PointerEventData&> PointerUpEvent;
    Event<const PointerEventData&> PointerExitEvent;

    bool IsPressed() const { return pressed_ && over_; }
    bool IsInteractable() const { return interactable && isActiveAndEnabled(); }

    void Awake() override;
    void LateUpdate() override;

    // Called by the canvas input; controls override what they need.
    virtual void OnPointerDown(const PointerEventData& e);
    virtual void OnPointerUp(const PointerEventData& e);
    virtual void OnPointerClick(const PointerEventData&) {}
    virtual void OnPointerEnter(const PointerEventData&);
    virtual void OnPointerExit(const PointerEventData& e);
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    virtual void OnText(std::string_view) {}
    virtual void OnKey(Key) {}

protected:
    virtual void ApplyState();

private:
    bool pressed_ = false;
    bool over_ = false;
};

}  // namespace Tarvo
