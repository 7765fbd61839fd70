/*
 * Passes the button's click to the current daily spin controller; without one, nothing happens.
 */
#include "timers/DailySpinGUIController.h"

#include "timers/DailySpinController.h"

namespace Tarvo {

TARVO_COMPONENT(DailySpinGUIController);

void DailySpinGUIController::Open_Click() {
    if (DailySpinController* spin = DailySpinController::Instance()) spin->OpenSpinGame();
}

}  // namespace Tarvo
