#pragma once
#include <string>

#include "platform/engine/Fields.h"
#include "platform/engine/SceneEvent.h"

namespace Tarvo {

// One named bonus event of a machine file's rows and what the scene calls when a win raises it:
//     {"event": "wheel", "calls": [{"target": "Bonus", "method": "SlotEvents.ShowFortuneWheel"}]}
struct SlotEventBinding {
    std::string event;
    SceneEvent calls;

    static void Fields(FieldList<SlotEventBinding>& f) {
        f("event", &SlotEventBinding::event)("calls", &SlotEventBinding::calls);
    }
};

}  // namespace Tarvo
