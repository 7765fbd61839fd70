#pragma once
#include "platform/ui/Selectable.h"

namespace Tarvo {

// A switch: each click flips isOn; its graphic (a check mark) shows while on.
class Toggle : public Selectable {
public:
    bool isOn = true;
    Ref<Graphic> graphic;
    Event<bool> onValueChanged;

    static void Fields(FieldList<Toggle>& f) {
        f.Inherit<Selectable>()("isOn", &Toggle::isOn)("graphic", &Toggle::graphic);
    }
    void Start() override;
    void SetIsOn(bool on);  // raises onValueChanged on a real change
    void SetIsOnWithoutNotify(bool on);
    void OnPointerClick(const PointerEventData& e) override;
};

}  // namespace Tarvo
