/*
 * Collects the menu's buttons at start so they can be switched together, and resets the player's
 * data on request.
 */
#include "screens/LobbyMenuController.h"

#include "player/SlotPlayer.h"
#include "screens/ControlButtons.h"
#include "screens/MainMenuController.h"

namespace Tarvo {

TARVO_COMPONENT(LobbyMenuController);
// Registered here because its header holds nothing but an empty class.
TARVO_COMPONENT(MainMenuController);

void LobbyMenuController::Start() {
    if (buttons.empty()) buttons = ControlButtons::Collect(*this, false);
}

void LobbyMenuController::SetControlActivity(bool activity) {
    ControlButtons::SetActivity(buttons, activity);
}

void LobbyMenuController::ResetPlayer() {
    if (SlotPlayer* p = SlotPlayer::Instance()) p->SetDefaultData();
}

}  // namespace Tarvo
