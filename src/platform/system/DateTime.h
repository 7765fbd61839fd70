#pragma once
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace Tarvo {

namespace detail {
// Sums and conversions of ticks saturate at the int64 range instead of overflowing.
constexpr std::int64_t AddTicks(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}
constexpr std::int64_t SubTicks(std::int64_t a, std::int64_t b) {
    std::int64_t diff = 0;
    if (!__builtin_sub_overflow(a, b, &diff)) return diff;
    return b < 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}
}  // namespace detail

// A span of time in ticks of 100 ns, as the stored timer moments count them. Arithmetic saturates at the
// range of the ticks; a span made from NaN seconds is empty.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
    static constexpr TimeSpan FromSeconds(double s) {
        const double ticks = s * TicksPerSecond;
        if (ticks != ticks) return TimeSpan();
        if (ticks >= 0x1p63) return TimeSpan(std::numeric_limits<std::int64_t>::max());
        if (ticks < -0x1p63) return TimeSpan(std::numeric_limits<std::int64_t>::min());
        return TimeSpan(static_cast<std::int64_t>(ticks));
    }
    static constexpr TimeSpan FromHours(double h) { return FromSeconds(h * 3600.0); }
    static constexpr TimeSpan FromDays(double d) { return FromSeconds(d * 86400.0); }
    constexpr std::int64_t Ticks() const { return ticks_; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    constexpr double TotalHours() const { return TotalSeconds() / 3600.0; }
    constexpr double TotalDays() const { return TotalSeconds() / 86400.0; }
    // Whole components, as a countdown shows them (Hours is 0..23; Days carries the rest).
    constexpr int Days() const { return static_cast<int>(ticks_ / (TicksPerSecond * 86400)); }
    constexpr int Hours() const { return static_cast<int>((ticks_ / (TicksPerSecond * 3600)) % 24); }
    constexpr int Minutes() const { return static_cast<int>((ticks_ / (TicksPerSecond * 60)) % 60); }
    constexpr int Seconds() const { return static_cast<int>((ticks_ / TicksPerSecond) % 60); }
    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(detail::AddTicks(ticks_, o.ticks_)); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(detail::SubTicks(ticks_, o.ticks_)); }
    constexpr TimeSpan operator-() const { return TimeSpan(detail::SubTicks(0, ticks_)); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t ticks_ = 0;
};

// A local calendar moment with 100 ns ticks counted from 0001-01-01 00:00:00 (proleptic Gregorian). Adding
// or taking a span stops at the calendar's first and last instants, so every moment reached is one that
// is written and read back as four-digit years.
class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;  // 12/31/9999 23:59:59.9999999

    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t ticks) : ticks_(ticks) {}
    static constexpr DateTime MinValue() { return DateTime(); }
    static constexpr DateTime MaxValue() { return DateTime(MaxTicks); }
    // Out-of-range parts are clamped to the nearest valid moment.
    static DateTime From(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    constexpr std::int64_t Ticks() const { return ticks_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    DateTime Date() const;  // midnight of the same day
    constexpr DateTime operator+(TimeSpan s) const { return InRange(detail::AddTicks(ticks_, s.Ticks())); }
    constexpr DateTime operator-(TimeSpan s) const { return InRange(detail::SubTicks(ticks_, s.Ticks())); }
    constexpr TimeSpan operator-(DateTime o) const { return TimeSpan(detail::SubTicks(ticks_, o.ticks_)); }
    constexpr auto operator<=>(const DateTime&) const = default;

    // The invariant "MM/dd/yyyy HH:mm:ss" form, read and written.
    std::string ToInvariantString() const;
    static std::optional<DateTime> ParseInvariant(std::string_view text);

private:
    static constexpr DateTime InRange(std::int64_t ticks) {
        return DateTime(ticks < 0 ? 0 : ticks > MaxTicks ? MaxTicks : ticks);
    }
    std::int64_t ticks_ = 0;
};

}  // namespace Tarvo
