#include "platform/system/WallClock.h"

#include <gtest/gtest.h>
#include <time.h>

namespace Tarvo {

TEST(WallClock, SystemClockGivesLocalTime) {
    time_t before = time(nullptr);
    DateTime now = SystemWallClock().Now();
    tm local{};
    localtime_r(&before, &local);
    DateTime expected = DateTime::From(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                       local.tm_min, local.tm_sec);
    EXPECT_GE(now, expected);
    EXPECT_LT(now - expected, TimeSpan::FromSeconds(5));
}

TEST(WallClock, ScriptedClockReplacesTheSystemOne) {
    ScriptedWallClock scripted(DateTime::From(2026, 12, 18, 3, 5, 3));
    SetWallClock(&scripted);
    scripted.Advance(TimeSpan::FromHours(1));
    EXPECT_EQ(WallClock().Now(), DateTime::From(2026, 12, 18, 4, 5, 3));
    SetWallClock(nullptr);
    EXPECT_GT(WallClock().Now().Year(), 2020);
}

}  // namespace Tarvo
