#include "timers/GlobalTimer.h"

#include <algorithm>
#include <cmath>

#include "platform/prefs/IPrefs.h"
#include "platform/system/Log.h"
#include "platform/system/WallClock.h"
#include "timers/ShortNumber.h"

namespace Tarvo {

namespace {

std::string Key(std::string_view timerName, const std::string& suffix) {
    return std::string(timerName) + suffix;
}

// Whole seconds of a span, counting its milliseconds rounded to the nearest second, ties to even.
float WholeSeconds(TimeSpan s) {
    const auto ms = (s.Ticks() / 10'000) % 1000;
    return static_cast<float>(s.Seconds() + std::nearbyint(ms * 0.001));
}

bool Readable(std::string_view timerName, const std::string& suffix) {
    const std::string key = Key(timerName, suffix);
    const std::string text = Prefs().GetString(key);
    if (text.empty() || DateTime::ParseInvariant(text)) return true;
    Log::Write("timer " + std::string(timerName) + ": stored moment \"" + text + "\" under " + key +
               " does not read; starting a new period");
    return false;
}

}  // namespace

GlobalTimer::GlobalTimer(std::string timerName, float daySpan, float hoursSpan, float minutesSpan,
                         float secondsSpan)
    : name(std::move(timerName)) {
    BuildKeys();
    RemoveTimerPrefs(name);
    isTimePassed_ = false;
    const double d = std::max(daySpan, 0.0f);
    const double h = std::clamp(hoursSpan, 0.0f, 24.0f);
    const double m = std::clamp(minutesSpan, 0.0f, 60.0f);
    const double s = std::clamp(secondsSpan, 0.0f, 60.0f);
    const double length = h * 3600 + d * 24 * 3600 + m * 60 + s;

    startDT = WallClock().Now();
    lastDT = startDT;
    endDT = startDT + TimeSpan::FromSeconds(length);
    Prefs().SetString(startTickSaveKey, startDT.ToInvariantString());
    Prefs().SetString(endTickSaveKey, endDT.ToInvariantString());
    Prefs().SetString(lastTickSaveKey, lastDT.ToInvariantString());
    Log::Write("-------------------- new timer: " + name + " ; initTime: " + ShortNumber(length) +
               " ;startTD: " + startDT.ToInvariantString() + " ;endTD: " + endDT.ToInvariantString() +
               " -----------------------");
}

GlobalTimer::GlobalTimer(std::string timerName) : name(std::move(timerName)) {
    if (!Exist(name)) return;
    BuildKeys();
    lastDT = WallClock().Now();
    startDT = DTFromSring(Prefs().GetString(startTickSaveKey));
    endDT = DTFromSring(Prefs().GetString(endTickSaveKey));
    Log::Write("-------------------- continue timer: " + name + " ; end time: " + endDT.ToInvariantString() +
               " ------------------------");
}

void GlobalTimer::BuildKeys() {
    startTickSaveKey = name + startTickSavePrefix;
    endTickSaveKey = name + endTickSavePrefix;
    lastTickSaveKey = name + lastTickSavePrefix;
}

void GlobalTimer::Update() {
    if (isTimePassed_) return;
    currentDT = WallClock().Now();
    dTimeSec = (currentDT - lastDT).TotalSeconds();
    if (dTimeSec >= 1) {
        lastDT = currentDT;
        Prefs().SetString(lastTickSaveKey, lastDT.ToInvariantString());
        CalcTime();
        TickPassedSecondsEvent.Raise((currentDT - startDT).TotalSeconds());
        TickRestSecondsEvent.Raise(std::max(0.0, (endDT - currentDT).TotalSeconds()));
        TickPassedDaysHourMinSecEvent.Raise(days, hours, minutes, seconds);
        TickRestDaysHourMinSecEvent.Raise(rest_days, rest_hours, rest_minutes, rest_seconds);
    }
    if (currentDT >= endDT) {
        RemoveTimerPrefs();
        isTimePassed_ = true;
        TimePassedEvent.Raise((endDT - startDT).TotalSeconds(), (currentDT - startDT).TotalSeconds());
    }
}

void GlobalTimer::CalcTime() {
    const bool passed = isTimePassed_ || lastDT >= endDT;
    const TimeSpan elapsed = passed ? endDT - startDT : lastDT - startDT;
    days = elapsed.Days();
    hours = elapsed.Hours();
    minutes = elapsed.Minutes();
    seconds = WholeSeconds(elapsed);
    const TimeSpan remaining = passed ? TimeSpan() : endDT - lastDT;
    rest_days = std::max(0, remaining.Days());
    rest_hours = std::max(0, remaining.Hours());
    rest_minutes = std::max(0, remaining.Minutes());
    rest_seconds = std::max(0.0f, WholeSeconds(remaining));
}

void GlobalTimer::PassedTime(int& d, int& h, int& m, float& s) const {
    d = days;
    h = hours;
    m = minutes;
    s = seconds;
}

void GlobalTimer::RestTime(int& d, int& h, int& m, float& s) const {
    d = rest_days;
    h = rest_hours;
    m = rest_minutes;
    s = rest_seconds;
}

void GlobalTimer::RemoveTimerPrefs() { RemoveTimerPrefs(name); }

bool GlobalTimer::Exist(std::string_view timerName) {
    auto& prefs = Prefs();
    for (const auto* suffix : {&startTickSavePrefix, &endTickSavePrefix, &lastTickSavePrefix}) {
        if (!prefs.HasKey(Key(timerName, *suffix))) return false;
    }
    for (const auto* suffix : {&startTickSavePrefix, &endTickSavePrefix, &lastTickSavePrefix}) {
        if (!Readable(timerName, *suffix)) {
            RemoveTimerPrefs(timerName);
            return false;
        }
    }
    return true;
}

void GlobalTimer::RemoveTimerPrefs(std::string_view timerName) {
    auto& prefs = Prefs();
    for (const auto* suffix : {&startTickSavePrefix, &endTickSavePrefix, &lastTickSavePrefix}) {
        const std::string key = Key(timerName, *suffix);
        if (prefs.HasKey(key)) prefs.DeleteKey(key);
    }
}

DateTime GlobalTimer::StoredMoment(std::string_view timerName, const std::string& suffix) {
    if (!Exist(timerName)) return DateTime();
    return DTFromSring(Prefs().GetString(Key(timerName, suffix)));
}

DateTime GlobalTimer::GetStartTick(std::string_view timerName) {
    return StoredMoment(timerName, startTickSavePrefix);
}
DateTime GlobalTimer::GetEndTick(std::string_view timerName) {
    return StoredMoment(timerName, endTickSavePrefix);
}
DateTime GlobalTimer::GetLastTick(std::string_view timerName) {
    return StoredMoment(timerName, lastTickSavePrefix);
}

DateTime GlobalTimer::DTFromSring(std::string_view dtString) {
    if (dtString.empty()) return WallClock().Now();
    if (auto parsed = DateTime::ParseInvariant(dtString)) return *parsed;
    Log::Write("timer: stored moment \"" + std::string(dtString) + "\" does not read; taking now");
    return WallClock().Now();
}

}  // namespace Tarvo
