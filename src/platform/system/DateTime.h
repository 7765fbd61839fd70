#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tarvo {

// A span of time in ticks of 100 ns, as the stored timer moments count them.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
    static constexpr TimeSpan FromSeconds(double s) {
        return TimeSpan(static_cast<std::int64_t>(s * TicksPerSecond));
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
    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(ticks_ + o.ticks_); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(ticks_ - o.ticks_); }
    constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t ticks_ = 0;
};

// A local calendar moment with 100 ns ticks counted from 0001-01-01 00:00:00 (proleptic Gregorian).
class DateTime {
public:
    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t ticks) : ticks_(ticks) {}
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
    constexpr DateTime operator+(TimeSpan s) const { return DateTime(ticks_ + s.Ticks()); }
    constexpr DateTime operator-(TimeSpan s) const { return DateTime(ticks_ - s.Ticks()); }
    constexpr TimeSpan operator-(DateTime o) const { return TimeSpan(ticks_ - o.ticks_); }
    constexpr auto operator<=>(const DateTime&) const = default;

    // The invariant "MM/dd/yyyy HH:mm:ss" form, read and written.
    std::string ToInvariantString() const;
    static std::optional<DateTime> ParseInvariant(std::string_view text);

private:
    std::int64_t ticks_ = 0;
};

}  // namespace Tarvo
