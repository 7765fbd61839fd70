/*
 * Waits for the end of the first frame, then frees the wheel for spinning and credits each
 * reported prize to the SlotPlayer.
 */
#include "wheel/WheelStarter.h"

#include "player/SlotPlayer.h"
#include "wheel/WheelController.h"

namespace TarvoFW {

void WheelStarter::Start() { StartRoutine(Begin()); }

Routine WheelStarter::Begin() {
    co_await WaitEndOfFrame();
    if (!wheelController) wheelController = GetComponent<WheelController>();
    if (!wheelController) co_return;
    wheelController->SetBlocked(false, true);
    wheelController->SpinResultEvent.Clear();
    Ref<WheelController> wheel = wheelController;
    result_ = wheelController->SpinResultEvent.Subscribe([wheel](int coins, bool) {
        if (SlotPlayer* p = SlotPlayer::Instance())
            if (const CreditResult r = p->Credit(coins); r.status != CreditResult::Credited)
                SlotPlayer::SayNotCredited(coins, "wheel prize", r);
        // StartSpin blocked the button; it is freed here whether or not the credit went through,
        // so the wheel can be spun again.
        if (wheel) wheel->SetBlocked(false, true);
    });
}

TARVO_COMPONENT(WheelStarter);

}  // namespace TarvoFW
