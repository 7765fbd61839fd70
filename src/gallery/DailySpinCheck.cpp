#include "gallery/DailySpinCheck.h"

#include "platform/prefs/IPrefs.h"
#include "platform/system/Log.h"
#include "player/SlotPlayer.h"
#include "timers/GlobalTimer.h"

namespace Tarvo {

TARVO_COMPONENT(DailySpinCheck);

// Before the controller's first frame: a short period it will continue, ending dueInSeconds from now.
void DailySpinCheck::Awake() {
    DailySpinController* s = spin.get();
    if (!s || dueInSeconds < 0) return;
    Prefs().DeleteKey(s->haveSpinKey);  // a spin left from an earlier look is not the one shown now
    GlobalTimer(s->timerName, 0, 0, 0, dueInSeconds);
}

void DailySpinCheck::Start() {
    if (openAtStart && spin) spin->OpenSpinGame();
}

void DailySpinCheck::Reset_Click() {
    if (spin) spin->ResetData();
}

void DailySpinCheck::Update() {
    DailySpinController* s = spin.get();
    if (!s || !status) return;
    const SlotPlayer* p = SlotPlayer::Instance();
    const int coins = p ? p->Coins() : 0;
    const std::string state = DailySpinController::HaveDailySpin() ? std::string("Free spin available")
                              : s->IsWork()                        ? std::string("Waiting for the next spin")
                                                                   : std::string("No period running");
    status->text = state + "      balance " + std::to_string(coins);
    // The log hears of changes, not of every frame.
    if (status->text != shown_) {
        shown_ = status->text;
        Log::Write("daily spin: " + shown_);
    }
}

}  // namespace Tarvo
