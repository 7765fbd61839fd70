/*
 * Reads the system's real-time clock as local time or Unix seconds, and works out Unix seconds for
 * the scripted clock from its local time and offset. WallClock() returns the replacement while one
 * is set.
 */
#include "platform/system/WallClock.h"

#include <time.h>

#include "platform/system/Replaceable.h"

namespace Tarvo {

// tm counts years from 1900 and months from 0, hence the additions. The nanoseconds become 100 ns
// ticks: 1,234,567 ns adds 12,345.
DateTime SystemWallClock::Now() const {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm local{};
    localtime_r(&now.tv_sec, &local);
    // A leap second (tm_sec 60) is clamped to 59 by From.
    return DateTime::From(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                          local.tm_sec) +
           TimeSpan(now.tv_nsec / 100);
}

std::int64_t SystemWallClock::UnixSeconds() const {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<std::int64_t>(now.tv_sec);
}

std::int64_t ScriptedWallClock::UnixSeconds() const {
    constexpr std::int64_t epochTicks = 621'355'968'000'000'000;  // 1970-01-01 00:00:00
    std::int64_t ticks = (now_ - utcOffset_).Ticks() - epochTicks;
    std::int64_t seconds = ticks / TimeSpan::TicksPerSecond;
    // Division truncates toward zero, so times before 1970 need a step down: half a second before
    // gives 0 with a negative remainder, hence -1.
    return ticks % TimeSpan::TicksPerSecond < 0 ? seconds - 1 : seconds;
}

namespace {
Replaceable<IWallClock, SystemWallClock> wallClock;
}

IWallClock& WallClock() { return wallClock.Get(); }

void SetWallClock(IWallClock* replacement) { wallClock.Set(replacement); }

}  // namespace Tarvo
