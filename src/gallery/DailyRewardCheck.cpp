#include "gallery/DailyRewardCheck.h"

#include <cstdio>

#include "platform/prefs/IPrefs.h"
#include "platform/system/Log.h"
#include "player/SlotPlayer.h"
#include "timers/GlobalTimer.h"

namespace Tarvo {

TARVO_COMPONENT(DailyRewardCheck);

// Before the controller's first frame: a fresh period with day startDay due, as if earned and not claimed.
void DailyRewardCheck::Awake() {
    DailyRewardController* d = daily.get();
    if (!d || startDay < 1) return;
    GlobalTimer::RemoveTimerPrefs(d->timerName);
    Prefs().SetInt(d->nextRewardDayKey, startDay);
    Prefs().SetInt(d->rewardDayKey, startDay - 1);
}

void DailyRewardCheck::Open_Click() {
    if (gui) gui->ShowPopUpOnce(window);
}

void DailyRewardCheck::Reset_Click() {
    if (DailyRewardController* d = daily.get()) d->ResetData();
}

void DailyRewardCheck::Update() {
    DailyRewardController* d = daily.get();
    if (!d || !status) return;
    char rest[32];
    std::snprintf(rest, sizeof rest, "%02d:%02d:%02d", static_cast<int>(d->RestDays() * 24 + d->RestHours()),
                  static_cast<int>(d->RestMinutes()), static_cast<int>(d->RestSeconds()));
    const SlotPlayer* p = SlotPlayer::Instance();
    std::string line = (d->RewardDay() >= 0 ? "Due: day " + std::to_string(d->RewardDay() + 1)
                                            : std::string("Nothing due")) +
                       "      next day " + std::to_string(d->NextRewardDay() + 1) + " in " +
                       (d->IsWork() ? std::string(rest) : std::string("(stopped)")) + "      balance " +
                       std::to_string(p ? p->Coins() : 0);
    status->text = line;
    // The log hears of changes of what is due and of the balance, not of every second.
    std::string key = std::to_string(d->RewardDay()) + "/" + std::to_string(p ? p->Coins() : 0);
    if (key != shown_) {
        shown_ = key;
        Log::Write("daily: due " + std::to_string(d->RewardDay()) + ", balance " +
                   std::to_string(p ? p->Coins() : 0));
    }
}

}  // namespace Tarvo
