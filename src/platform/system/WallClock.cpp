#include "platform/system/WallClock.h"

#include <time.h>

#include "platform/system/Replaceable.h"

namespace Tarvo {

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

namespace {
Replaceable<IWallClock, SystemWallClock> wallClock;
}

IWallClock& WallClock() { return wallClock.Get(); }

void SetWallClock(IWallClock* replacement) { wallClock.Set(replacement); }

}  // namespace Tarvo
