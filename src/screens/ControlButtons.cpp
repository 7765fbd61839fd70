/*
 * Collect takes a snapshot and SetActivity looks each Ref up again, so buttons gone since are
 * skipped and buttons added later are not touched.
 */
#include "screens/ControlButtons.h"

namespace Tarvo {

std::vector<Ref<Button>> ControlButtons::Collect(const Component& c, bool includeInactive) {
    std::vector<Ref<Button>> out;
    for (Button* b : c.GetComponentsInChildren<Button>(includeInactive)) out.emplace_back(b);
    return out;
}

void ControlButtons::SetActivity(const std::vector<Ref<Button>>& buttons, bool activity) {
    for (const Ref<Button>& b : buttons)
        if (Button* button = b.get()) button->interactable = activity;
}

}  // namespace Tarvo
