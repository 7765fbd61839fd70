/*
 * Measures a period against the wall clock and keeps its start, end and last tick in prefs under
 * keys built from the timer's name, so the period runs on while the game is closed. One
 * constructor begins a new period and the other picks up a stored one. The owner must then keep
 * calling Update, which raises the tick events and, at the end, deletes the keys and raises
 * TimePassedEvent once. The static methods need only the name, not a timer object.
 */
#include "timers/GlobalTimer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/prefs/IPrefs.h"
#include "platform/prefs/PrefsDamage.h"
#include "platform/system/Log.h"
#include "platform/system/SafeText.h"
#include "platform/system/WallClock.h"
#include "timers/ShortNumber.h"
#include "timers/TimerSpan.h"

namespace Tarvo {

namespace {

std::string TimerKey(std::string_view timerName, const std::string& suffix) {
    return std::string(timerName) + suffix;
}

// Logs the key of a moment that does not read.
bool Readable(std::string_view timerName, const std::string& suffix) {
    const std::string key = TimerKey(timerName, suffix);
    const std::string text = Prefs().GetString(key);
    // Empty text passes because DTFromSring reads it as the present moment.
    if (text.empty() || DateTime::ParseInvariant(text)) return true;
    PrefsDamage::Report(key, "the moment \"" + SafeText::ForLog(text, 40) + "\" (not a date)",
                        "a new period of timer " + std::string(timerName));
    return false;
}

}  // namespace

GlobalTimer::GlobalTimer(std::string timerName, float daySpan, float hoursSpan, float minutesSpan,
                         float secondsSpan)
    : name(std::move(timerName)) {
    BuildKeys();
    // Starts over even if a period of this name is still running: its keys go before the new ones
    // are written.
    RemoveTimerPrefs(name);
    isTimePassed_ = false;
    // Parts out of their ranges are cut silently; NaN parts and a length past what a timer counts are cut
    // with one log line.
    bool cut = false;
    // NaN is handled apart because std::clamp would hand it back unchanged. Days have no upper
    // limit here, as the total is limited below.
    const auto part = [&cut](float v, double hi) {
        if (std::isnan(v)) cut = true;
        return std::isnan(v) ? 0.0 : std::clamp<double>(v, 0.0, hi);
    };
    const double d = part(daySpan, std::numeric_limits<double>::infinity());
    const double h = part(hoursSpan, 24);
    const double m = part(minutesSpan, 60);
    const double s = part(secondsSpan, 60);
    // For example, 1 day, 2 hours and 30 minutes give 7200 + 86400 + 1800 = 95400 seconds.
    double length = h * 3600 + d * 24 * 3600 + m * 60 + s;
    if (length > TimerSpan::MaxSeconds) {
        cut = true;
        length = TimerSpan::MaxSeconds;
    }
    if (cut)
        TimerSpan::Report("timer " + name,
                          ShortNumber(daySpan) + " d " + ShortNumber(hoursSpan) + " h " +
                              ShortNumber(minutesSpan) + " min " + ShortNumber(secondsSpan) + " s",
                          length);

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
    if (!Exist(name)) {
        // A period that can no longer be read is over: its keys go, and the owner starts a new one.
        if (AllStored(name)) {
            Log::Write("timer " + name + ": dropping the unreadable period");
            RemoveTimerPrefs(name);
        }
        return;
    }
    BuildKeys();
    // The stored last tick is not read back: counting from now puts the first tick a second away.
    // The end is a fixed moment, so one that passed while the game was closed is found by the
    // first Update, even without a tick.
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
    // A long gap gives one tick, not several: after 5 seconds without an Update the events are
    // raised once, with the parts as they stand now.
    if (dTimeSec >= 1) {
        lastDT = currentDT;
        Prefs().SetString(lastTickSaveKey, lastDT.ToInvariantString());
        // Needs lastDT moved to the present first, since both spans are measured from it.
        CalcTime();
        // A handler may drop or replace this timer: the rest of the tick then belongs to no one.
        const std::weak_ptr<char> alive = life_;
        TickPassedSecondsEvent.Raise((currentDT - startDT).TotalSeconds());
        if (alive.expired()) return;
        TickRestSecondsEvent.Raise(std::max(0.0, (endDT - currentDT).TotalSeconds()));
        if (alive.expired()) return;
        TickPassedDaysHourMinSecEvent.Raise(days, hours, minutes, seconds);
        if (alive.expired()) return;
        TickRestDaysHourMinSecEvent.Raise(rest_days, rest_hours, rest_minutes, rest_seconds);
        if (alive.expired()) return;
    }
    // Checked on each call, not just on ticks, so the end need not wait for a full second to pass.
    if (currentDT >= endDT) {
        // The keys go before the event: removed after it, they could be those of a new period that
        // a handler has started under the same name. Nothing of this timer is touched after the
        // event, since a handler may destroy it.
        RemoveTimerPrefs();
        isTimePassed_ = true;
        // Passes the planned length, then the time really gone: a period of 86400 s found 3600 s
        // late gives 86400 and 90000.
        TimePassedEvent.Raise((endDT - startDT).TotalSeconds(), (currentDT - startDT).TotalSeconds());
    }
}

// The tick that finds the end runs before the end is marked, so it shows the whole time gone and nothing
// left (the rest parts are raised to 0).
void GlobalTimer::CalcTime() {
    const bool passed = isTimePassed_;
    // The milliseconds are rounded into the whole span, so a carry reaches the minutes and hours.
    const TimeSpan elapsed = RoundedToSecond(passed ? endDT - startDT : lastDT - startDT);
    // These are parts of one span, not totals: 93784 s reads as 1 day, 2 hours, 3 minutes and 4
    // seconds.
    days = elapsed.Days();
    hours = elapsed.Hours();
    minutes = elapsed.Minutes();
    seconds = static_cast<float>(elapsed.Seconds());
    const TimeSpan remaining = RoundedToSecond(passed ? TimeSpan() : endDT - lastDT);
    rest_days = std::max(0, remaining.Days());
    rest_hours = std::max(0, remaining.Hours());
    rest_minutes = std::max(0, remaining.Minutes());
    rest_seconds = std::max(0.0f, static_cast<float>(remaining.Seconds()));
}

// Rounds to the nearest second, so 59.6 s becomes 60 and reads as 1 minute 0 seconds. In the
// default rounding mode a half goes to the even second: 2.5 s becomes 2.
TimeSpan GlobalTimer::RoundedToSecond(TimeSpan span) {
    const double seconds = std::nearbyint(static_cast<double>(span.Ticks()) / TimeSpan::TicksPerSecond);
    return TimeSpan::FromSeconds(seconds);
}

// Gives the parts worked out at the last tick, not at the moment of the call; RestTime does the
// same.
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

// Looks only at presence, which lets the one-name constructor tell a damaged period, whose keys it
// drops, from one that is not fully stored.
bool GlobalTimer::AllStored(std::string_view timerName) {
    auto& prefs = Prefs();
    for (const auto* suffix : {&startTickSavePrefix, &endTickSavePrefix, &lastTickSavePrefix}) {
        if (!prefs.HasKey(TimerKey(timerName, *suffix))) return false;
    }
    return true;
}

bool GlobalTimer::Exist(std::string_view timerName) {
    if (!AllStored(timerName)) return false;
    for (const auto* suffix : {&startTickSavePrefix, &endTickSavePrefix, &lastTickSavePrefix}) {
        // Stops at the first moment that does not read, so a call reports at most one damaged key.
        if (!Readable(timerName, *suffix)) return false;
    }
    return true;
}

// Works without a timer object, so an owner can drop its timer first and clear the keys
// afterwards, as DailySpinController::ResetData does.
void GlobalTimer::RemoveTimerPrefs(std::string_view timerName) {
    auto& prefs = Prefs();
    for (const auto* suffix : {&startTickSavePrefix, &endTickSavePrefix, &lastTickSavePrefix}) {
        const std::string key = TimerKey(timerName, *suffix);
        if (prefs.HasKey(key)) prefs.DeleteKey(key);
    }
}

DateTime GlobalTimer::StoredMoment(std::string_view timerName, const std::string& suffix) {
    // All three moments must read even when one is wanted: a damaged last tick makes GetStartTick
    // return a default DateTime too.
    if (!Exist(timerName)) return DateTime();
    return DTFromSring(Prefs().GetString(TimerKey(timerName, suffix)));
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

// Gives a moment for whatever text it gets. Empty text becomes now without a log line, so a period
// whose stored end is empty is over at the next Update.
DateTime GlobalTimer::DTFromSring(std::string_view dtString) {
    if (dtString.empty()) return WallClock().Now();
    if (auto parsed = DateTime::ParseInvariant(dtString)) return *parsed;
    Log::Write("timer: stored moment \"" + std::string(dtString) + "\" does not read; taking now");
    return WallClock().Now();
}

}  // namespace Tarvo
