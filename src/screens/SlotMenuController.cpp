/*
 * Gathers the menu's buttons on start so they can be switched together, and loads scene 0, the
 * lobby, through the SceneLoader; without one the press is only logged.
 */
#include "screens/SlotMenuController.h"

#include "platform/system/Log.h"
#include "screens/ControlButtons.h"
#include "screens/SceneLoader.h"

namespace Tarvo {

TARVO_COMPONENT(SlotMenuController);

void SlotMenuController::Start() {
    // A list that already has buttons is kept as it is.
    if (buttons.empty()) buttons = ControlButtons::Collect(*this, true);
}

void SlotMenuController::SetControlActivity(bool activity) { ControlButtons::SetActivity(buttons, activity); }

void SlotMenuController::Lobby_Click() {
    if (SceneLoader* loader = SceneLoader::Instance())
        loader->LoadScene(0);
    else
        Log::Write("SlotMenuController: no scene loader, the lobby not loaded");
}

}  // namespace Tarvo
