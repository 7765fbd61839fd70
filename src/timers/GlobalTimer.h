#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Event.h"
#include "platform/system/DateTime.h"

namespace Tarvo {

// A wall-clock countdown that keeps running while the game is closed: its start, end and last tick
// live in the preference store under keys built from its name. The owner drives it every frame.
class GlobalTimer {
public:
    // Starts a new period now, replacing any stored one of that name.
    GlobalTimer(std::string timerName, float daySpan, float hoursSpan, float minutesSpan, float secondsSpan);
    // Continues the stored period of that name; owners check Exist() first and start anew otherwise.
    explicit GlobalTimer(std::string timerName);

    // Handlers of its events may destroy or replace the timer; it then touches nothing of itself.
    void Update();
    bool IsTimePassed() const { return isTimePassed_; }
    void PassedTime(int& days, int& hours, int& minutes, float& seconds) const;
    void RestTime(int& rest_days, int& rest_hours, int& rest_minutes, float& rest_seconds) const;
    void RemoveTimerPrefs();

    // True when all three moments of that name are stored and readable; a moment that no longer reads
    // is logged. Like every query here it changes no stored key: continuing the timer drops such a period.
    static bool Exist(std::string_view timerName);
    static void RemoveTimerPrefs(std::string_view timerName);
    // The stored moments; the minimum date-time when the timer does not exist.
    static DateTime GetStartTick(std::string_view timerName);
    static DateTime GetEndTick(std::string_view timerName);
    static DateTime GetLastTick(std::string_view timerName);
    // A stored moment; empty (or unreadable, which is logged) gives now.
    static DateTime DTFromSring(std::string_view dtString);
    // A span rounded to the nearest whole second (ties to even), as the breakdowns count it: 2:59:59.6
    // reads 3:00:00, never 2:59:60.
    static TimeSpan RoundedToSecond(TimeSpan span);

    static inline const std::string startTickSavePrefix = "_startTick";
    static inline const std::string endTickSavePrefix = "_endTick";
    static inline const std::string lastTickSavePrefix = "_lastTick";

    Event<double> TickPassedSecondsEvent;
    Event<double> TickRestSecondsEvent;
    Event<int, int, int, float> TickPassedDaysHourMinSecEvent;
    Event<int, int, int, float> TickRestDaysHourMinSecEvent;
    Event<double, double> TimePassedEvent;  // period length, seconds actually passed

    std::string name = "timer_default";
    DateTime startDT, lastDT, endDT, currentDT;
    std::string startTickSaveKey, endTickSaveKey, lastTickSaveKey;
    int days = 0, hours = 0, minutes = 0;
    float seconds = 0;
    int rest_days = 0, rest_hours = 0, rest_minutes = 0;
    float rest_seconds = 0;
    double dTimeSec = 0;

private:
    void BuildKeys();
    void CalcTime();
    static DateTime StoredMoment(std::string_view timerName, const std::string& suffix);
    static bool AllStored(std::string_view timerName);

    bool isTimePassed_ = false;
    std::shared_ptr<char> life_ = std::make_shared<char>();
};

}  // namespace Tarvo
