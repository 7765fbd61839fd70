/*
 * Adds up game time against a span, raises ticks as seconds go by, then pauses itself and raises
 * TimePassedEvent. Update takes absolute time and counts the difference from the previous call, so
 * it has to be called during a pause as well. CalcTime refreshes the split parts just before
 * RaiseTicks sends them.
 */
#include "timers/SessionTimer.h"

#include <algorithm>
#include <cmath>

#include "timers/ShortNumber.h"
#include "timers/TimerSpan.h"

namespace Tarvo {

namespace {

constexpr float MaxSpan = static_cast<float>(TimerSpan::MaxSeconds);

// Negative spans are 0 (silently, as the clamps go); NaN and spans past what a timer counts are cut with a
// log line.
float SaneSpan(float s) {
    if (std::isnan(s) || s > MaxSpan) {
        const float sane = std::isnan(s) ? 0.0f : MaxSpan;
        TimerSpan::Report("session timer", ShortNumber(s) + " s", sane);
        return sane;
    }
    return std::max(0.0f, s);
}

// Takes out the largest unit first: 93784 s is 1 day, leaving 7384, then 2 hours, leaving 184,
// then 3 minutes and 4 seconds.
void Split(float p, int& days, int& hours, int& minutes, float& seconds) {
    p = std::isnan(p) ? 0.0f : std::clamp(p, -MaxSpan, MaxSpan);  // every part then fits an int
    days = static_cast<int>(p / 86400.0f);
    float rest = p - days * 86400.0f;
    hours = static_cast<int>(rest / 3600.0f);
    rest -= hours * 3600.0f;
    minutes = static_cast<int>(rest / 60.0f);
    seconds = rest - minutes * 60.0f;
}
}  // namespace

SessionTimer::SessionTimer(float secondsSpan) : initTime_(SaneSpan(secondsSpan)) {}

void SessionTimer::Start() {
    // A timer that has used up its span stays paused, as does one with a span of 0; Restart clears
    // the passed time first.
    if (passedTime < initTime_) pause = false;
}

void SessionTimer::Pause() { pause = true; }

void SessionTimer::Restart() {
    passedTime = 0;
    passedTimeOld = 0;
    pause = false;
    // Makes the next Update take its game time as the new base and send a tick at once with the
    // full span left.
    firstUpdate = true;
}

void SessionTimer::Update(float gameTime) {
    if (firstUpdate) {
        lastTime = gameTime;
        firstUpdate = false;
        CalcTime();
        RaiseTicks();
    }
    const float delta = gameTime - lastTime;
    // Moved on before the pause check, so paused time is not added when the timer resumes.
    lastTime = gameTime;
    if (pause) return;

    passedTime += delta;
    if (passedTime - passedTimeOld >= 1.0f) {
        // Rounding down keeps ticks on whole seconds: one at 3.4 s stores 3, so the next is due at
        // 4.0 and not 4.4. A jump to 7.9 s gives a single tick with 7.
        passedTimeOld = std::floor(passedTime);
        CalcTime();
        RaiseTicks();
    }
    // pause is read again because a tick handler may have changed it.
    if (passedTime >= initTime_ && !pause) {
        // Set before the event, so a handler that calls Restart leaves the timer running.
        pause = true;
        TimePassedEvent.Raise();
    }
}

void SessionTimer::AddTimeSpan(float secondsSpan) {
    // Negative and NaN amounts add nothing, and the sum is limited again like the first span.
    if (!IsTimePassed()) initTime_ = SaneSpan(initTime_ + std::max(0.0f, secondsSpan));
}

void SessionTimer::CalcTime() {
    Split(passedTime, days, hours, minutes, seconds);
    restTime = std::max(0.0f, initTime_ - passedTime);
    Split(restTime, rest_days, rest_hours, rest_minutes, rest_seconds);
    rest = rest_seconds;
}

void SessionTimer::RaiseTicks() {
    // These two events use the floored count, the split ones the exact time. At 3.4 s of 20 they
    // send 3 and 17, while the parts hold 3.4 and 16.6 seconds.
    TickPassedFullSecondsEvent.Raise(passedTimeOld);
    // The last whole second can lie past the end; a countdown never shows less than nothing.
    TickRestFullSecondsEvent.Raise(std::max(0.0f, initTime_ - passedTimeOld));
    TickPassedDaysHourMinSecEvent.Raise(days, hours, minutes, seconds);
    TickRestDaysHourMinSecEvent.Raise(rest_days, rest_hours, rest_minutes, rest_seconds);
}

// The parts date from the last tick, so they can lag behind passedTime by up to a second.
void SessionTimer::GetPassedTime(int& d, int& h, int& m, float& s) const {
    d = days;
    h = hours;
    m = minutes;
    s = seconds;
}

void SessionTimer::GetRestTime(int& d, int& h, int& m, float& s) const {
    d = rest_days;
    h = rest_hours;
    m = rest_minutes;
    s = rest_seconds;
}

}  // namespace Tarvo
