#include "timers/DailyRewardController.h"

#include <algorithm>

#include "notifications/Reminders.h"
#include "platform/engine/Singleton.h"
#include "platform/prefs/IPrefs.h"
#include "platform/prefs/PrefsDamage.h"
#include "platform/system/Log.h"
#include "platform/system/WallClock.h"
#include "player/SlotPlayer.h"

namespace Tarvo {

TARVO_COMPONENT(DailyRewardController);

DailyRewardController* DailyRewardController::Instance() {
    return Singleton<DailyRewardController>::Instance();
}

void DailyRewardController::Debug(const std::string& line) const {
    if (debug) Log::Write(line);
}

std::optional<GameReward> DailyRewardController::RewardOfDay(int day) const {
    const int n = static_cast<int>(rewards.size());
    if (n == 0) return std::nullopt;
    // A non-negative remainder: a day before the list (none due) still names a real reward.
    const int index = repeatingRewards ? ((day % n) + n) % n : std::clamp(day, 0, n - 1);
    return rewards[static_cast<std::size_t>(index)];
}

int DailyRewardController::LoadDay(const std::string& key, int low, int fallback,
                                   const std::string& fallbackText) const {
    auto& prefs = Prefs();
    if (std::string bad = prefs.Damaged(key); !bad.empty()) {
        PrefsDamage::Report(key, bad, fallbackText);
        return fallback;
    }
    const int day = prefs.GetInt(key, fallback);
    if (day >= low && day <= MaxStoredDay) return day;
    PrefsDamage::Report(key,
                        "a day of " + std::to_string(day) + " (" + std::to_string(low) + " to " +
                            std::to_string(MaxStoredDay) + " belongs)",
                        fallbackText);
    return fallback;
}

void DailyRewardController::SetRewardDay(int day) {
    rewardDay_ = day;
    Prefs().SetInt(rewardDayKey, day);
}

void DailyRewardController::Start() {
    // A copy in the next scene is already being destroyed: it must touch no key or timer.
    if (!Singleton<DailyRewardController>::Claim(*this)) return;
    Log::Write("Start: " + name());
    isWork_ = false;
    nextRewardDay_ = LoadDay(nextRewardDayKey, 0, 0, "the streak's first day");
    rewardDay_ = -1;
    const int savedDue = LoadDay(rewardDayKey, -1, -1, "no daily reward due");
    if (!GlobalTimer::Exist(timerName)) {
        Debug("timer not exist: " + timerName);
        StartNewTimer();
        if (startFromZeroDayReward) {
            nextRewardDay_ = 0;
            Debug("reset reward day");
            rewardDay_ = 0;
            nextRewardDay_ = 1;
            Prefs().SetInt(nextRewardDayKey, 1);
        }
    } else {
        Debug("timer exist: " + timerName);
        const TimeSpan away = WallClock().Now() - GlobalTimer::GetLastTick(timerName);
        const TimeSpan period = TimeSpan::FromHours(hours) + TimeSpan::FromSeconds(minutes * 60.0);
        const std::string awayText = std::to_string(away.TotalSeconds()) + " s";
        if (away > period) {
            Debug("daily reward interrupted, timespan: " + awayText);
            nextRewardDay_ = 0;
            Prefs().SetInt(nextRewardDayKey, 0);
            Debug("reset reward day");
            StartNewTimer();
        } else {
            Debug("daily reward not interrupted, timespan: " + awayText);
            gTimer_ = std::make_unique<GlobalTimer>(timerName);
            Subscribe();
            isWork_ = true;
        }
    }
    // A reward earned in an earlier run and never claimed is still due.
    if (rewardDay_ < 0 && savedDue >= 0 && !rewards.empty()) rewardDay_ = savedDue;
    Prefs().SetInt(rewardDayKey, rewardDay_);
}

void DailyRewardController::StartNewTimer() {
    Debug("start new");
    timerSubs_.clear();
    gTimer_ = PeriodTimer::Start(timerName, hours, minutes);
    Subscribe();
    isWork_ = true;
}

void DailyRewardController::Subscribe() {
    timerSubs_.clear();
    rest_ = PeriodTimer::Left(*gTimer_);
    timerSubs_.push_back(
        gTimer_->TickRestDaysHourMinSecEvent.Subscribe([this](int dd, int hh, int mm, float ss) {
            rest_ = {static_cast<float>(dd), static_cast<float>(hh), static_cast<float>(mm), ss};
        }));
    timerSubs_.push_back(gTimer_->TimePassedEvent.Subscribe([this](double, double) { OnTimePassed(); }));
}

void DailyRewardController::Update() {
    if (isWork_ && gTimer_) gTimer_->Update();
}

void DailyRewardController::OnTimePassed() {
    Debug("time passed");
    isWork_ = false;
    // Without a list there is nothing to earn: the streak stays where it is.
    if (!rewards.empty()) {
        SetRewardDay(nextRewardDay_);
        ++nextRewardDay_;
        Prefs().SetInt(nextRewardDayKey, nextRewardDay_);
    }
    TimePassEvent.Raise();
    // The timer raising this is replaced here; it touches nothing of itself afterwards.
    StartNewTimer();
}

void DailyRewardController::ApplyReward(const std::optional<GameReward>& reward) {
    if (rewardDay_ < 0) return;  // nothing due: nothing to pay
    if (!reward) {
        SetRewardDay(-1);
        return;
    }
    SlotPlayer* player = SlotPlayer::Instance();
    if (!player) return;  // it stays due until there is an account to take it
    Debug("add coins: " + reward->ToString());
    // The coins and the cleared due mark land in one transaction: a kill pays the day once or not yet.
    PrefsBatch cleared;
    cleared.SetInt(rewardDayKey, -1);
    const CreditResult r = player->Credit(reward->coins, cleared);
    if (r.status != CreditResult::Credited) {
        Log::Write(
            "daily reward: " + reward->ToString() + " not paid now, still due (" +
            (r.status == CreditResult::TooLarge ? std::string("the balance is full") : Prefs().Problem()) +
            ")");
        return;
    }
    SetRewardDay(-1);  // an account that keeps no coins stored nothing of the batch
    AddNotification();
}

void DailyRewardController::ResetData() {
    nextRewardDay_ = 0;
    Prefs().SetInt(nextRewardDayKey, 0);
    // Stop driving the old timer so its ticks do not write its keys back.
    timerSubs_.clear();
    gTimer_.reset();
    isWork_ = false;
    GlobalTimer::RemoveTimerPrefs(timerName);
}

void DailyRewardController::AddNotification() { Reminders::Schedule(Reminders::DailyReward()); }

void DailyRewardController::OnDestroy() { Singleton<DailyRewardController>::Release(*this); }

}  // namespace Tarvo
