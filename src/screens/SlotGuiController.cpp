/*
 * Lets only the instance that wins the singleton claim run the base Awake and set the frame rate;
 * OnDestroy passes the instance to Release.
 */
#include "screens/SlotGuiController.h"

namespace Tarvo {

TARVO_COMPONENT(SlotGuiController);

SlotGuiController* SlotGuiController::Instance() { return Singleton<SlotGuiController>::Instance(); }

void SlotGuiController::Awake() {
    if (!Singleton<SlotGuiController>::Claim(*this)) return;
    GuiController::Awake();
    Application::SetTargetFrameRate(FrameRate);
}

void SlotGuiController::OnDestroy() { Singleton<SlotGuiController>::Release(*this); }

}  // namespace Tarvo
