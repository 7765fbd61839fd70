/*
 * Converts ticks to calendar fields and back, and moments to text and back. Only ticks are stored,
 * so each getter works its field out afresh: a floor division gives the day, which becomes a civil
 * date, and the remainder gives the time of day. The civil-day arithmetic counts from 1970, and
 * DaysTo1970 shifts it to and from the ticks' own start in year 1. ParseInvariant checks every
 * field before it calls From, because From would quietly clamp a bad one.
 */
#include "platform/system/DateTime.h"

#include <algorithm>
#include <cstdio>

namespace Tarvo {
namespace {

constexpr std::int64_t TicksPerSecond = TimeSpan::TicksPerSecond;
constexpr std::int64_t TicksPerDay = TicksPerSecond * 86400;
// Days from 0001-01-01 to 1970-01-01, the epoch of the civil-day arithmetic below.
constexpr std::int64_t DaysTo1970 = 719162;

// C++ division truncates towards zero, so one is taken off when there is a remainder and the signs
// differ: FloorDiv(-1, 400) is -1, not 0. This keeps the remainder, and so the time of day, from
// going negative for ticks below zero.
constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// m must be 1 to 12, as it indexes the table; callers clamp or check it first.
int DaysInMonth(int y, int m) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

// Howard Hinnant's days_from_civil / civil_from_days, proleptic Gregorian, days since 1970-01-01.
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years here start in March, which puts the leap day last; January and February therefore
    // belong to the year before.
    y -= m <= 2;
    const std::int64_t era = FloorDiv(y, 400);
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day of the March-based year, 0 for 1 March. The -3 wraps in unsigned arithmetic and still
    // yields m - 3. For 1970-01-01, y is 1969, era 4, yoe 369, doy 306 and doe 135080, so the
    // result is 4 * 146097 + 135080 - 719468 = 0.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct Civil {
    int year;
    int month;
    int day;
};

Civil CivilFromDays(std::int64_t z) {
    // Undoes DaysFromCivil by counting from 0000-03-01, the start of an era of 400 years or 146097
    // days.
    z += 719468;
    const std::int64_t era = FloorDiv(z, 146097);
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes the leap days out of doe so that dividing by 365 cannot run into the next year. Day 0
    // gives doe 135080, then (135080 - 92 + 3 - 0) / 365 = 369.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

Civil CivilOf(std::int64_t ticks) { return CivilFromDays(FloorDiv(ticks, TicksPerDay) - DaysTo1970); }

std::int64_t TimeOfDay(std::int64_t ticks) { return ticks - FloorDiv(ticks, TicksPerDay) * TicksPerDay; }

// Reads minDigits to maxDigits decimal digits that no further digit follows.
bool ReadNumber(std::string_view text, std::size_t& pos, int minDigits, int maxDigits, int& value) {
    int count = 0;
    value = 0;
    while (pos < text.size() && count < maxDigits && text[pos] >= '0' && text[pos] <= '9') {
        value = value * 10 + (text[pos++] - '0');
        count++;
    }
    // A digit left over fails the field instead of being left for the next one: "123" is no month,
    // though "12" could be read from it.
    return count >= minDigits && !(pos < text.size() && text[pos] >= '0' && text[pos] <= '9');
}

bool Expect(std::string_view text, std::size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    pos++;
    return true;
}

}  // namespace

DateTime DateTime::From(int year, int month, int day, int hour, int minute, int second) {
    year = std::clamp(year, 1, 9999);
    month = std::clamp(month, 1, 12);
    // Clamped after the year and month, on which its limit depends: 31 February 2023 becomes the
    // 28th.
    day = std::clamp(day, 1, DaysInMonth(year, month));
    hour = std::clamp(hour, 0, 23);
    minute = std::clamp(minute, 0, 59);
    second = std::clamp(second, 0, 59);
    std::int64_t days =
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + DaysTo1970;
    return DateTime(days * TicksPerDay + ((hour * 60 + minute) * 60 + second) * TicksPerSecond);
}

int DateTime::Year() const { return CivilOf(ticks_).year; }
int DateTime::Month() const { return CivilOf(ticks_).month; }
int DateTime::Day() const { return CivilOf(ticks_).day; }
int DateTime::Hour() const { return static_cast<int>(TimeOfDay(ticks_) / (TicksPerSecond * 3600)); }
int DateTime::Minute() const { return static_cast<int>(TimeOfDay(ticks_) / (TicksPerSecond * 60) % 60); }
int DateTime::Second() const { return static_cast<int>(TimeOfDay(ticks_) / TicksPerSecond % 60); }
DateTime DateTime::Date() const { return DateTime(ticks_ - TimeOfDay(ticks_)); }

std::string DateTime::ToInvariantString() const {
    // Ticks below a whole second are not written, so parsing the text back gives the moment cut
    // down to its second.
    Civil c = CivilOf(ticks_);
    char buf[48];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", c.month, c.day, c.year, Hour(), Minute(),
                  Second());
    return buf;
}

// The written form, with one- or two-digit fields except the year and blanks around the whole, as the
// invariant culture reads it back. Anything looser (a missing time, fractions, two-digit years) is refused.
std::optional<DateTime> DateTime::ParseInvariant(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && text[pos] == ' ') pos++;
    int month, day, year, hour, minute, second;
    if (!ReadNumber(text, pos, 1, 2, month) || !Expect(text, pos, '/')) return std::nullopt;
    if (!ReadNumber(text, pos, 1, 2, day) || !Expect(text, pos, '/')) return std::nullopt;
    // One blank is required here, and the loop below accepts more.
    if (!ReadNumber(text, pos, 4, 4, year) || !Expect(text, pos, ' ')) return std::nullopt;
    while (pos < text.size() && text[pos] == ' ') pos++;
    if (!ReadNumber(text, pos, 1, 2, hour) || !Expect(text, pos, ':')) return std::nullopt;
    if (!ReadNumber(text, pos, 1, 2, minute) || !Expect(text, pos, ':')) return std::nullopt;
    if (!ReadNumber(text, pos, 1, 2, second)) return std::nullopt;
    while (pos < text.size() && text[pos] == ' ') pos++;
    if (pos != text.size()) return std::nullopt;
    // The month must be checked before DaysInMonth uses it as an index; the || stops there for a
    // bad one. Hours, minutes and seconds need no lower bound, since ReadNumber takes no minus
    // sign.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 ||
        minute > 59 || second > 59)
        return std::nullopt;
    return From(year, month, day, hour, minute, second);
}

}  // namespace Tarvo
