/*
 * Routes event names from the win controller and the slot controller into one Raise, which runs
 * the matching bindings in list order. Names without a match are remembered in unbound_ for the
 * life of the component.
 */
#include "slot/events/SlotEventBinder.h"

#include <algorithm>

namespace Tarvo {

TARVO_COMPONENT(SlotEventBinder);

void SlotEventBinder::Start() {
    if (WinController* win = winController.get())
        lineEvents_ = win->LineEvent.Subscribe([this](const std::string& event) { Raise(event); });
    if (SlotController* s = slot.get())
        scatterEvents_ = s->ScatterWinEvent.Subscribe([this](const std::string& event) { Raise(event); });
}

void SlotEventBinder::Raise(const std::string& event) {
    // Bindings may share a name, so the loop goes on after a match.
    bool bound = false;
    for (const auto& b : bindings)
        if (b.event == event) {
            bound = true;
            b.calls.Invoke();
        }
    if (!bound && std::find(unbound_.begin(), unbound_.end(), event) == unbound_.end()) {
        unbound_.push_back(event);
        Log::Write("slot events: nothing bound to '" + event + "'");
    }
}

}  // namespace Tarvo
