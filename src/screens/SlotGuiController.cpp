/*
 * Only the object whose Singleton claim succeeds sets up the window manager and the frame rate,
 * and it alone shows the save damage notice.
 */
#include "screens/SlotGuiController.h"

#include "platform/prefs/PrefsDamage.h"

namespace Tarvo {

TARVO_COMPONENT(SlotGuiController);

SlotGuiController* SlotGuiController::Instance() { return Singleton<SlotGuiController>::Instance(); }

void SlotGuiController::Awake() {
    if (!Singleton<SlotGuiController>::Claim(*this)) return;
    GuiController::Awake();
    Application::SetTargetFrameRate(FrameRate);
}

void SlotGuiController::Update() {
    // The notice is taken only after these tests pass, so it stays pending while a window is up.
    if (Instance() != this || !PrefsDamage::Pending() || !HasNoPopUp()) return;
    ShowMessageWithCloseButton("", PrefsDamage::TakeNotice(), [] {});
}

void SlotGuiController::OnDestroy() { Singleton<SlotGuiController>::Release(*this); }

}  // namespace Tarvo
