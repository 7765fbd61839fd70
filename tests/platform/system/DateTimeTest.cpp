/*
 * Pins down calendar arithmetic on 64-bit tick counts, where one second is 10,000,000 ticks and
 * zero is the start of year 1. Dates are built from parts, taken apart again, written as text and
 * parsed back, with std::chrono as the independent reference for the calendar. Building from parts
 * clamps, parsing rejects, and arithmetic saturates, so the three treat bad input differently.
 */
#include "platform/system/DateTime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>

namespace Tarvo {

TEST(DateTime, TicksCountFromTheFirstDayOfYearOne) {
    EXPECT_EQ(DateTime::From(1, 1, 1).Ticks(), 0);
    // 719,162 days lie between the two dates, and 719,162 * 864,000,000,000 ticks per day gives
    // this number.
    EXPECT_EQ(DateTime::From(1970, 1, 1).Ticks(), 621355968000000000);
    EXPECT_EQ(DateTime::From(9999, 12, 31, 23, 59, 59).Ticks(), 3155378975990000000);
    EXPECT_EQ(DateTime::From(2026, 12, 18, 3, 5, 3) - DateTime::From(2026, 12, 17, 3, 5, 3),
              TimeSpan::FromDays(1));
}

TEST(DateTime, CalendarPartsAgreeWithTheStandardCalendar) {
    using namespace std::chrono;
    // Every day across four centuries, and a time of day that changes with it.
    const auto first = sys_days(year(1899) / 1 / 1), last = sys_days(year(2301) / 1 / 1);
    // The span holds 1900, 2100, 2200 and 2300, which have no leap day, and 2000, which has one.
    for (sys_days d = first; d < last; d += days(1)) {
        year_month_day ymd(d);
        // In C++ the remainder of a negative number is negative, so days before 1970 would
        // otherwise give negative hours.
        int n = static_cast<int>(d.time_since_epoch().count()) + 1'000'000;  // positive for the moduli
        // Dividing by 7 makes the seconds change at another pace than the minutes. For 1970-01-01
        // n is 1,000,000, which gives 16:40:57.
        int h = n % 24, m = n % 60, s = (n / 7) % 60;
        DateTime t = DateTime::From(int(ymd.year()), unsigned(ymd.month()), unsigned(ymd.day()), h, m, s);
        // The expected ticks are worked out without DateTime. ASSERT ends the test at the first
        // wrong day instead of reporting up to some 147,000 of them.
        ASSERT_EQ(t.Ticks(), (d.time_since_epoch().count() + 719162LL) * 864000000000LL +
                                 ((h * 60 + m) * 60 + s) * TimeSpan::TicksPerSecond);
        ASSERT_EQ(t.Year(), int(ymd.year()));
        ASSERT_EQ(t.Month(), int(unsigned(ymd.month())));
        ASSERT_EQ(t.Day(), int(unsigned(ymd.day())));
        ASSERT_EQ(t.Hour(), h);
        ASSERT_EQ(t.Minute(), m);
        ASSERT_EQ(t.Second(), s);
        ASSERT_EQ(t.Date(), DateTime::From(int(ymd.year()), unsigned(ymd.month()), unsigned(ymd.day())));
    }
}

TEST(DateTime, FromClampsOutOfRangeParts) {
    EXPECT_EQ(DateTime::From(2023, 2, 29), DateTime::From(2023, 2, 28));
    EXPECT_EQ(DateTime::From(2024, 2, 29).Day(), 29);
    // Each part is clamped by itself and nothing carries over: month 13 becomes 12, day 40 becomes
    // 31, hour 25 becomes 23, and 61 becomes 59.
    EXPECT_EQ(DateTime::From(2026, 13, 40, 25, 61, 61), DateTime::From(2026, 12, 31, 23, 59, 59));
    EXPECT_EQ(DateTime::From(0, 0, 0, -1, -1, -1), DateTime::From(1, 1, 1));
    // Only the year is cut back; month and day stay, so the result is not the last moment of the
    // calendar.
    EXPECT_EQ(DateTime::From(10000, 1, 1), DateTime::From(9999, 1, 1));
}

TEST(DateTime, InvariantStringDropsFractionsAndPadsEveryField) {
    EXPECT_EQ(DateTime::From(2026, 12, 18, 3, 5, 3).ToInvariantString(), "12/18/2026 03:05:03");
    EXPECT_EQ(DateTime::From(1, 1, 1).ToInvariantString(), "01/01/0001 00:00:00");
    // 9,999,999 ticks is one short of a full second, so rounding instead of dropping would show
    // the next day.
    EXPECT_EQ((DateTime::From(2026, 1, 2, 23, 59, 59) + TimeSpan(9'999'999)).ToInvariantString(),
              "01/02/2026 23:59:59");
}

TEST(DateTime, ParsesTheInvariantForm) {
    struct Case {
        const char* text;
        DateTime expected;
    };
    // Every field but the year may have a single digit, and extra blanks around and between date
    // and time are accepted.
    const Case good[] = {
        {"12/18/2026 03:05:03", DateTime::From(2026, 12, 18, 3, 5, 3)},
        {"1/2/2026 3:05:03", DateTime::From(2026, 1, 2, 3, 5, 3)},
        {"1/2/2026 3:5:3", DateTime::From(2026, 1, 2, 3, 5, 3)},
        {"  12/18/2026  03:05:03 ", DateTime::From(2026, 12, 18, 3, 5, 3)},
        {"02/29/2024 00:00:00", DateTime::From(2024, 2, 29)},
        {"12/31/9999 23:59:59", DateTime::From(9999, 12, 31, 23, 59, 59)},
        {"01/01/0001 00:00:00", DateTime::From(1, 1, 1)},
    };
    for (const auto& c : good) {
        SCOPED_TRACE(c.text);
        auto parsed = DateTime::ParseInvariant(c.text);
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(*parsed, c.expected);
    }
    // Nothing is clamped here: 02/29/2023 is refused, although From turns the same parts into
    // February 28. Signs, other separators, a year without exactly four digits and trailing text
    // are refused too.
    const char* bad[] = {
        "",
        "garbage",
        "12/18/2026",
        "12/18/2026 03:05",
        "12/18/2026 03:05:03:01",
        "12/18/2026 03:05:03 x",
        "13/01/2026 00:00:00",
        "00/10/2026 00:00:00",
        "02/29/2023 00:00:00",
        "04/31/2026 00:00:00",
        "12/18/2026 24:00:00",
        "12/18/2026 03:60:00",
        "12/18/2026 03:05:60",
        "12/18/0000 03:05:03",
        "12/18/26 03:05:03",
        "12/18/20260 03:05:03",
        "123/18/2026 03:05:03",
        "12/18/2026T03:05:03",
        "12/18/2026 03:05:03.5",
        "+1/18/2026 03:05:03",
        "-1/18/2026 03:05:03",
        "12-18-2026 03:05:03",
        "12/18/2026 03:05:03 PM",
        "12/18/2026 003:05:03",
    };
    for (const char* text : bad) EXPECT_FALSE(DateTime::ParseInvariant(text).has_value()) << text;
}

// No span or sum leaves the range: NaN is no time, huge spans saturate, and moments stop at the
// calendar's first and last instants, which are written and read back like any other.
TEST(DateTime, ArithmeticStaysInRange) {
    constexpr auto Max = std::numeric_limits<std::int64_t>::max(),
                   Min = std::numeric_limits<std::int64_t>::min();
    EXPECT_EQ(TimeSpan::FromSeconds(std::numeric_limits<double>::quiet_NaN()), TimeSpan());
    EXPECT_EQ(TimeSpan::FromSeconds(1e300), TimeSpan(Max));
    EXPECT_EQ(TimeSpan::FromSeconds(-std::numeric_limits<double>::infinity()), TimeSpan(Min));
    // 1e13 days would be 8.64e24 ticks, far above the 64-bit limit of about 9.22e18.
    EXPECT_EQ(TimeSpan::FromDays(1e13).Ticks(), Max);
    EXPECT_EQ(TimeSpan::FromSeconds(1.5).Ticks(), 15'000'000);
    EXPECT_EQ(TimeSpan(Max) + TimeSpan(1), TimeSpan(Max));
    EXPECT_EQ(TimeSpan(Min) - TimeSpan(1), TimeSpan(Min));
    // The lowest 64-bit value has no positive counterpart, so plain negation would overflow.
    EXPECT_EQ(-TimeSpan(Min), TimeSpan(Max));

    const DateTime last = DateTime::From(9999, 12, 31, 23, 59, 59) + TimeSpan(9'999'999);
    EXPECT_EQ(DateTime::MaxValue(), last);
    EXPECT_EQ(DateTime::From(9999, 12, 31) + TimeSpan::FromDays(1e13), last);
    EXPECT_EQ(DateTime::From(2026, 1, 1) + TimeSpan(Max), last);
    EXPECT_EQ(DateTime::From(2026, 1, 1) - TimeSpan(Max), DateTime::MinValue());
    EXPECT_EQ(DateTime::From(2026, 1, 1) + TimeSpan(Min), DateTime::MinValue());
    // This holds only if the tick constructor keeps values outside the calendar as they are;
    // clamped to the calendar, the two would differ by far less than Max.
    EXPECT_EQ(DateTime(Max) - DateTime(Min), TimeSpan(Max));
    EXPECT_EQ(last.ToInvariantString(), "12/31/9999 23:59:59");
    EXPECT_EQ(DateTime::MinValue().ToInvariantString(), "01/01/0001 00:00:00");
}

TEST(DateTime, WrittenMomentsReadBackToTheSecond) {
    // The step is about 1,143 days and not a whole number of seconds, so date, time and fraction
    // all vary over roughly 3,200 samples.
    for (std::int64_t ticks = 0; ticks < DateTime::From(9999, 12, 31).Ticks(); ticks += 987'654'321'987'654) {
        DateTime t(ticks);
        auto back = DateTime::ParseInvariant(t.ToInvariantString());
        ASSERT_TRUE(back.has_value()) << t.ToInvariantString();
        EXPECT_EQ(back->Ticks(), ticks - ticks % TimeSpan::TicksPerSecond);
    }
}

}  // namespace Tarvo
