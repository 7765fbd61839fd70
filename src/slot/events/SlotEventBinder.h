#pragma once
#include <string>
#include <vector>

#include "platform/engine/Core.h"
#include "slot/events/SlotEventBinding.h"
#include "slot/spin/SlotController.h"
#include "slot/winshow/WinController.h"

namespace Tarvo {

// Joins the machine file's named row events to the scene: when a spin raises a row's event (a scatter
// row's as the slot pays it, a pay line's after the payment, in line order), every binding of that name
// makes its calls. A name the scene does not bind is logged once and otherwise ignored.
class SlotEventBinder : public Component {
public:
    Ref<WinController> winController;
    Ref<SlotController> slot;
    std::vector<SlotEventBinding> bindings;

    static void Fields(FieldList<SlotEventBinder>& f) {
        f("winController", &SlotEventBinder::winController)("slot", &SlotEventBinder::slot)(
            "bindings", &SlotEventBinder::bindings);
    }

    void Start() override;
    // What the scene does for an event of this name.
    void Raise(const std::string& event);

private:
    Subscription lineEvents_, scatterEvents_;
    std::vector<std::string> unbound_;
};

}  // namespace Tarvo
