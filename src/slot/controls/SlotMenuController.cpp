/*
 * Answers the menu's clicks through the scene loader and GUI singletons, looked up anew at each
 * click; if one is absent, the click opens nothing. Start settles the button list that
 * SetControlActivity later switches. The pay table needs a second step after opening, because its
 * lines and reels come from here.
 */
#include "slot/controls/SlotMenuController.h"

#include "platform/system/Log.h"
#include "screens/ControlButtons.h"
#include "screens/SceneLoader.h"
#include "screens/SlotGuiController.h"
#include "slot/controls/SpinMachine.h"
#include "slot/winshow/PayTableController.h"

namespace Tarvo {

TARVO_COMPONENT(SlotMenuController);

void SlotMenuController::Start() {
    // A list that is already filled is kept; collecting happens only when it is empty.
    if (buttons.empty()) buttons = ControlButtons::Collect(*this, true);
}

void SlotMenuController::SetControlActivity(bool activity) { ControlButtons::SetActivity(buttons, activity); }

void SlotMenuController::Lobby_Click() {
    if (SceneLoader* loader = SceneLoader::Instance())
        loader->LoadScene(0);
    else
        Log::Write("SlotMenuController: no scene loader, the lobby not loaded");
}

void SlotMenuController::PayTable_Click() {
    SlotGuiController* gui = SlotGuiController::Instance();
    if (!gui || !payTablePrefab.valid()) return;
    // Null covers both no window returned and a window of another type.
    auto* window = dynamic_cast<PayTableController*>(gui->ShowPopUpOnce(payTablePrefab));
    if (!window) return;
    // The window refreshed as it opened, before it knew the lines: build its grids again now.
    window->ShowLinesOf(linesController, Ref<SpinMachine>(dynamic_cast<SpinMachine*>(slot.get())));
    window->RefreshWindow();
}

void SlotMenuController::History_Click() {
    SlotGuiController* gui = SlotGuiController::Instance();
    if (gui && historyPrefab.valid()) gui->ShowPopUpOnce(historyPrefab);
}

}  // namespace Tarvo
