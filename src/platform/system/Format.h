#pragma once
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace Tarvo {

// Numbers written the way the invariant culture writes them ('.' decimal point, ',' group separator in
// custom patterns, '-' sign), with midpoints rounded away from zero.
class Format {
public:
    // A custom numeric pattern: '0' (digit or zero) and '#' (digit if any) placeholders, '.' decimal point,
    // ',' between placeholders for groups of three (or right before the point to divide by 1000), '%',
    // quoted '...' / "..." and \-escaped literals, and up to three ';' sections (positive;negative;zero).
    // Every other character is written as it stands, even where no digit lands near it: "# ###" writes 5
    // as " 5". Patterns with exponents (E0) are not supported; the E is written literally.
    template <std::integral T>
    static std::string Custom(T value, std::string_view pattern) {
        if constexpr (std::is_signed_v<T>) return CustomInteger(value < 0, Magnitude(value), pattern);
        return CustomInteger(false, static_cast<std::uint64_t>(value), pattern);
    }
    // A double is first cut to 15 significant digits, a float to 7, as the culture's formatter does, so
    // 7.45f with "00.0" writes 07.5 although the float lies just below 7.45.
    static std::string Custom(double value, std::string_view pattern);
    static std::string Custom(float value, std::string_view pattern);

    static constexpr std::string_view CoinsPattern = "# ### ### ### ###";
    // A coin amount in a coin pattern without the blanks the pattern leaves around short numbers:
    // 1234567 -> "1 234 567", -1234 -> "-1 234", 0 -> "" (no digit is forced).
    static std::string Coins(std::int64_t value, std::string_view pattern = CoinsPattern);
    // The balance and win labels: "0" below 1, else Coins.
    static std::string CoinsLabel(std::int64_t value, std::string_view pattern = CoinsPattern);

    // "{0:00}:{1:00}:{2:00}": each part two digits at least (05:00:09, 123:04:05).
    static std::string Countdown(int hours, int minutes, int seconds);

    // The standard "N<decimals>" format with the given group separator: Number(2500000) -> "2 500 000".
    static std::string Number(double value, int decimals = 0, std::string_view groupSeparator = " ");
    // The standard "F<decimals>" format: Fixed(0.1234565, 6) -> "0.123457" (exact binary value rounded).
    static std::string Fixed(double value, int decimals);

private:
    template <std::signed_integral T>
    static std::uint64_t Magnitude(T value) {
        auto u = static_cast<std::uint64_t>(static_cast<std::int64_t>(value));
        return value < 0 ? ~u + 1 : u;
    }
    static std::string CustomInteger(bool negative, std::uint64_t magnitude, std::string_view pattern);
};

}  // namespace Tarvo
