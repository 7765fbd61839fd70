#pragma once
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Fields.h"
#include "timers/GameReward.h"
#include "timers/GlobalTimer.h"
#include "timers/PeriodTimer.h"

namespace Tarvo {

// Pays coins once per period and counts a streak of days; a period missed while the game was closed
// starts the streak again at the first day. The day due now is kept too, so a kill does not lose it.
class DailyRewardController : public Component {
public:
    std::vector<GameReward> rewards;
    bool startFromZeroDayReward = false;
    bool repeatingRewards = true;
    Event<> TimePassEvent;
    int hours = 24;
    int minutes = 0;
    std::string timerName = "dailyrewardmodern";
    std::string nextRewardDayKey = "nextrewarddaymodern";
    // Our own key: the day due now (-1 none), so an unclaimed reward outlives a kill.
    std::string rewardDayKey = "dailyrewardduemodern";
    bool debug = false;

    static void Fields(FieldList<DailyRewardController>& f) {
        f("rewards", &DailyRewardController::rewards)("startFromZeroDayReward",
                                                      &DailyRewardController::startFromZeroDayReward)(
            "repeatingRewards", &DailyRewardController::repeatingRewards)(
            "hours", &DailyRewardController::hours)("minutes", &DailyRewardController::minutes)(
            "timerName", &DailyRewardController::timerName)("nextRewardDayKey",
                                                            &DailyRewardController::nextRewardDayKey)(
            "rewardDayKey", &DailyRewardController::rewardDayKey)("debug", &DailyRewardController::debug);
    }
    static DailyRewardController* Instance();

    bool IsWork() const { return isWork_; }
    // Days past this (about 2 700 years of streak) are damage, and the count never reaches the int limit.
    static constexpr int MaxStoredDay = 1'000'000;

    int RewardDay() const { return rewardDay_; }
    int NextRewardDay() const { return nextRewardDay_; }
    bool RepeatingReward() const { return repeatingRewards; }
    std::span<const GameReward> Rewards() const { return rewards; }
    float RestDays() const { return rest_.days; }
    float RestHours() const { return rest_.hours; }
    float RestMinutes() const { return rest_.minutes; }
    float RestSeconds() const { return rest_.seconds; }

    // The reward of day index d by the list's rule; none for an empty list.
    std::optional<GameReward> RewardOfDay(int day) const;
    // Pays the due reward once; with none due (or no reward) it pays nothing.
    void ApplyReward(const std::optional<GameReward>& reward);
    void ResetData();
    // Schedules the next-day reminder.
    void AddNotification();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void StartNewTimer();
    void Subscribe();
    void OnTimePassed();
    void SetRewardDay(int day);
    // A stored day in [low, MaxStoredDay], or `fallback` with the damage said.
    int LoadDay(const std::string& key, int low, int fallback, const std::string& fallbackText) const;
    void Debug(const std::string& line) const;

    std::unique_ptr<GlobalTimer> gTimer_;
    std::vector<Subscription> timerSubs_;
    bool isWork_ = false;
    int nextRewardDay_ = 0;
    int rewardDay_ = -1;
    PeriodTimer::Rest rest_{};
};

}  // namespace Tarvo
