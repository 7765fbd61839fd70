/*
 * Passes a window template to the GuiController, kept in a static Ref that all ShowGuiPopUp
 * objects share; without one, nothing opens.
 */
#include "screens/ShowGuiPopUp.h"

namespace Tarvo {

TARVO_COMPONENT(ShowGuiPopUp);

void ShowGuiPopUp::ShowPopUp(Template popUpsController) {
    if (!mGui) mGui = World::Current().FindObjectOfType<GuiController>();
    if (GuiController* gui = mGui.get()) gui->ShowPopUpOnce(popUpsController);
}

}  // namespace Tarvo
