/*
 * Counts spin presses, showing them in the log and in an optional label, and lists a reel's ray
 * casters on request. Each LateUpdate also logs a changed total bet text and, if showSelectedLines
 * is set, makes line visibility follow selection.
 */
#include "slot/controls/ControlsCheck.h"

#include "slot/controls/SlotControls.h"
#include "slot/lines/LineBehavior.h"
#include "slot/lines/LinesController.h"
#include "slot/reels/RayCaster.h"
#include "slot/reels/SlotGroupBehavior.h"

namespace Tarvo {

TARVO_COMPONENT(ControlsCheck);

void ControlsCheck::Fields(FieldList<ControlsCheck>& f) {
    f("reels", &ControlsCheck::reels)("linesController", &ControlsCheck::linesController)(
        "pressText", &ControlsCheck::pressText)("showSelectedLines", &ControlsCheck::showSelectedLines)(
        "controls", &ControlsCheck::controls);
}

void ControlsCheck::SpinPress() {
    ++presses_;
    Log::Write("controls check: spin pressed");
    if (pressText)
        pressText->text = "spin pressed " + std::to_string(presses_) + (presses_ == 1 ? " time" : " times");
}

std::vector<RayCaster*> ControlsCheck::ReelProbes(int reel) const {
    std::vector<RayCaster*> out;
    // An index out of range or an empty reel entry gives an empty list.
    if (reel < 0 || reel >= ReelsCount() || !reels[reel]) return out;
    // Null casters are left out, so an index in the result may differ from the caster's index on
    // the reel.
    for (auto& r : reels[reel]->RayCasters())
        if (r) out.push_back(r.get());
    return out;
}

void ControlsCheck::LateUpdate() {
    // Comparing with the last text shown keeps an unchanged total from being logged on every call.
    if (controls && controls->TotalBetSumText && controls->TotalBetSumText->text != totalShown_) {
        totalShown_ = controls->TotalBetSumText->text;
        Log::Write("controls: total bet label " + totalShown_);
    }
    if (!showSelectedLines || !linesController) return;
    for (auto& l : linesController->Lines())
        if (l) l->SetLineVisible(l->IsSelected());
}

}  // namespace Tarvo
