/*
 * Polls once per frame until the slot and its controls both exist and report ready, then selects
 * the lines, waits out the delay and presses SPIN.
 */
#include "slot/spin/SpinCheck.h"

#include "slot/controls/SlotControls.h"
#include "slot/lines/LinesController.h"
#include "slot/spin/SlotController.h"

namespace Tarvo {

TARVO_COMPONENT(SpinCheck);

void SpinCheck::Fields(FieldList<SpinCheck>& f) {
    f("slot", &SpinCheck::slot)("controls", &SpinCheck::controls)("pressAt", &SpinCheck::pressAt)(
        "allLines", &SpinCheck::allLines)("stops", &SpinCheck::stops);
}

Routine SpinCheck::Run() {
    while (!slot || !controls || !slot->Ready() || !controls->Ready()) {
        if (!slot || !controls) co_return;
        co_await WaitFrame();
    }
    if (allLines && controls->linesController) controls->linesController->SelectAllLines(false);
    if (pressAt < 0) co_return;
    co_await WaitSeconds(pressAt);
    // The slot may have been destroyed, or pressAt lowered, during the wait. Stops go in before
    // the press because they apply to the next spin.
    if (!slot || pressAt < 0) co_return;
    if (!stops.empty()) slot->SetNextStops(stops);
    slot->SpinPress();
}

}  // namespace Tarvo
