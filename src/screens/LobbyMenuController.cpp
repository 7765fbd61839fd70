/*
 * Collects the menu's buttons on start so they can be switched together, and turns a reset press
 * into an event for its subscribers.
 */
#include "screens/LobbyMenuController.h"

#include "screens/ControlButtons.h"
#include "screens/MainMenuController.h"

namespace Tarvo {

TARVO_COMPONENT(LobbyMenuController);
TARVO_COMPONENT(MainMenuController);

void LobbyMenuController::Start() {
    if (buttons.empty()) buttons = ControlButtons::Collect(*this, false);
}

void LobbyMenuController::SetControlActivity(bool activity) {
    ControlButtons::SetActivity(buttons, activity);
}

Event<>& LobbyMenuController::ResetPlayerEvent() {
    // Built on first use and never deleted, so it stays valid while other statics are destroyed at
    // exit.
    static auto* reset = new Event<>();
    return *reset;
}

void LobbyMenuController::ResetPlayer() { ResetPlayerEvent().Raise(); }

}  // namespace Tarvo
