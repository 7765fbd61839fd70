/*
 * Compares the system clock with the C library's time, and checks how the scripted clock derives
 * UTC seconds from a local time and an offset. The scripted clock is set by local time; UTC is
 * that time minus the offset, rounded down to a whole second.
 */
#include "platform/system/WallClock.h"

#include <gtest/gtest.h>
#include <time.h>

#include <cstdint>

namespace Tarvo {

TEST(WallClock, SystemClockGivesLocalTime) {
    // Read first and in whole seconds, so the clock under test can only be equal or later; five
    // seconds allow for a slow run.
    time_t before = time(nullptr);
    DateTime now = SystemWallClock().Now();
    tm local{};
    localtime_r(&before, &local);
    DateTime expected = DateTime::From(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                       local.tm_min, local.tm_sec);
    EXPECT_GE(now, expected);
    EXPECT_LT(now - expected, TimeSpan::FromSeconds(5));
}

TEST(WallClock, SystemClockGivesUtcSeconds) {
    time_t before = time(nullptr);
    std::int64_t now = SystemWallClock().UnixSeconds();
    EXPECT_GE(now, before);
    EXPECT_LE(now, before + 5);
}

TEST(WallClock, ScriptedUtcSecondsFollowTheLocalTimeLessItsOffset) {
    struct Case {
        DateTime local;
        TimeSpan offset;
        std::int64_t unix;
    };
    // 05:05:03 at two hours ahead is 03:05:03 UTC, hence the same number. Half a second before
    // 1970 is -0.5, which must give -1; cutting toward zero would give 0.
    const Case cases[] = {
        {DateTime::From(1970, 1, 1), {}, 0},
        {DateTime::From(2026, 12, 18, 3, 5, 3), {}, 1797563103},
        {DateTime::From(2026, 12, 18, 5, 5, 3), TimeSpan::FromHours(2), 1797563103},
        {DateTime::From(2026, 12, 18, 3, 5, 3) + TimeSpan::FromSeconds(0.9), {}, 1797563103},  // truncated
        {DateTime::From(1969, 12, 31, 23, 59, 59) + TimeSpan::FromSeconds(0.5), {}, -1},       // floor
    };
    for (const auto& c : cases) {
        ScriptedWallClock clock(c.local, c.offset);
        EXPECT_EQ(clock.UnixSeconds(), c.unix) << c.local.ToInvariantString();
    }
    ScriptedWallClock clock(DateTime::From(2026, 12, 18, 3, 5, 3));
    clock.Advance(TimeSpan::FromSeconds(61));
    EXPECT_EQ(clock.UnixSeconds(), 1797563103 + 61);
    // The local time stays and UTC moves: five hours behind means UTC is 18,000 seconds later.
    clock.SetUtcOffset(TimeSpan::FromHours(-5));
    EXPECT_EQ(clock.UnixSeconds(), 1797563103 + 61 + 5 * 3600);
}

TEST(WallClock, ScriptedClockReplacesTheSystemOne) {
    ScriptedWallClock scripted(DateTime::From(2026, 12, 18, 3, 5, 3));
    SetWallClock(&scripted);
    // Advancing after registration shows that the registered clock is used by pointer, not copied.
    scripted.Advance(TimeSpan::FromHours(1));
    EXPECT_EQ(WallClock().Now(), DateTime::From(2026, 12, 18, 4, 5, 3));
    SetWallClock(nullptr);
    EXPECT_GT(WallClock().Now().Year(), 2020);
}

}  // namespace Tarvo
