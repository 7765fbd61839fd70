/*
 * Chooses the label's text every frame: the ready text while a spin is available, the time left
 * while the period runs, and otherwise the text it already had.
 */
#include "timers/DailySpinCountdown.h"

#include "timers/DailySpinController.h"
#include "timers/RestCountdown.h"

namespace Tarvo {

TARVO_COMPONENT(DailySpinCountdown);

void DailySpinCountdown::Update() {
    const DailySpinController* spin = DailySpinController::Instance();
    if (!label || !spin) return;
    if (DailySpinController::HaveDailySpin())
        label->text = readyText;
    else if (spin->IsWork())
        label->text =
            RestCountdown(spin->RestDays(), spin->RestHours(), spin->RestMinutes(), spin->RestSeconds());
}

}  // namespace Tarvo
