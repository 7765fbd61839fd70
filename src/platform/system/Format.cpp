/*
 * Writes numbers as text, either by a custom pattern or with a fixed number of decimals. Both ways
 * first turn the value into Digits, round those with RoundAt and then lay them out, so no
 * floating-point arithmetic follows the first conversion. ApplyPattern reads its pattern twice:
 * once to count placeholders and settle scaling and rounding, once to write. An empty digit string
 * stands for zero throughout, and RoundAt can produce one from a small value. NaN and infinities
 * have no digits and are turned away before that.
 */
#include "platform/system/Format.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace Tarvo {
namespace {

// A number as decimal digits: value = 0.d1d2d3... x 10^scale. Zero has no digits.
struct Digits {
    std::string digits;
    // 1234.5 is "12345" with scale 4, and 0.05 is "5" with scale -1.
    int scale = 0;
    bool negative = false;
    // Floating-point zero keeps its sign ("-0"), an integer's never does.
    bool floating = false;
};

// Every double's exact decimal expansion fits in 767 significant digits.
constexpr int ExactDigits = 767;

Digits DigitsOf(double value, int significant) {
    Digits d;
    d.floating = true;
    d.negative = std::signbit(value);
    if (value == 0) return d;
    char buf[ExactDigits + 16];
    // Scientific form gives one digit before the point, hence significant - 1 after it; the result
    // is already rounded to that many digits.
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific,
                             significant - 1);
    std::string_view text(buf, static_cast<std::size_t>(res.ptr - buf));
    auto e = text.find('e');
    for (char c : text.substr(0, e))
        if (c != '.') d.digits += c;
    // The exponent counts from d1.d2 and scale from 0.d1d2, so it is one more: 1.2345e+03 has
    // scale 4.
    d.scale = std::atoi(std::string(text.substr(e + 1)).c_str()) + 1;
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

std::string NonFinite(double value) {
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

// Keeps the digits before position pos (counted from the first digit), rounding half away from zero on the
// digit that follows. Digits that are exact make this the correct rounding of the value itself.
void RoundAt(Digits& n, int pos) {
    // A negative pos leaves i at 0 without matching it, so a value far below the last kept place
    // becomes zero.
    int i = 0;
    int len = static_cast<int>(n.digits.size());
    while (i < pos && i < len) i++;
    if (i == pos && i < len && n.digits[i] >= '5') {
        while (i > 0 && n.digits[i - 1] == '9') i--;
        if (i > 0) {
            n.digits[i - 1]++;
        } else {
            // Every kept digit was a 9, or none was kept: 9.99 to one decimal is "999" with scale
            // 1 and becomes "1" with scale 2, which is 10. In the same way 0.6 to a whole number
            // becomes 1.
            n.scale++;
            n.digits[0] = '1';
            i = 1;
        }
    } else {
        while (i > 0 && n.digits[i - 1] == '0') i--;
    }
    n.digits.resize(i);
    if (i == 0) {
        // The scale is reset too, as ApplyPattern tests it for 0 when it places the minus sign.
        if (!n.floating) n.negative = false;
        n.scale = 0;
    }
}

// Start of the pattern section for positive (0), negative (1) or zero (2) values; 0 when it has none.
std::size_t FindSection(std::string_view f, int section) {
    // Semicolons in quotes or after a backslash do not count. An empty section falls back to the
    // first, so 0 means both "the first" and "none of its own"; ApplyPattern adds a minus sign
    // only for 0.
    if (section == 0) return 0;
    std::size_t src = 0;
    while (src < f.size()) {
        char ch = f[src++];
        if (ch == '\'' || ch == '"') {
            while (src < f.size() && f[src++] != ch) {
            }
        } else if (ch == '\\') {
            if (src < f.size()) src++;
        } else if (ch == ';') {
            if (--section != 0) continue;
            if (src < f.size() && f[src] != ';') return src;
            return 0;
        }
    }
    return 0;
}

std::string ApplyPattern(Digits number, std::string_view f) {
    std::size_t section = FindSection(f, number.digits.empty() ? 2 : number.negative ? 1 : 0);
    int digitCount, decimalPos, firstDigit, lastDigit, thousandPos, thousandCount = 0;
    bool thousandSeps;
    // Runs again only when rounding empties the number and the pattern has a separate zero
    // section. 0.3 in "#;;none" rounds to nothing, so the second pass measures "none". By then the
    // digits are empty, which ends the loop.
    while (true) {
        digitCount = 0;
        decimalPos = -1;
        firstDigit = INT_MAX;
        lastDigit = 0;
        thousandPos = -1;
        thousandSeps = false;
        int scaleAdjust = 0;
        std::size_t src = section;
        char ch;
        while (src < f.size() && (ch = f[src++]) != ';') {
            switch (ch) {
                case '#':
                    digitCount++;
                    break;
                case '0':
                    if (firstDigit == INT_MAX) firstDigit = digitCount;
                    digitCount++;
                    lastDigit = digitCount;
                    break;
                case '.':
                    if (decimalPos < 0) decimalPos = digitCount;
                    break;
                case ',':
                    // A comma with placeholders after it turns on grouping, as in "#,##0". Commas
                    // directly before the decimal point, or at the end of the placeholders, each
                    // divide by a thousand instead: 1234567 in "0,," is "1".
                    if (digitCount > 0 && decimalPos < 0) {
                        if (thousandPos >= 0) {
                            if (thousandPos == digitCount) {
                                thousandCount++;
                                break;
                            }
                            thousandSeps = true;
                        }
                        thousandPos = digitCount;
                        thousandCount = 1;
                    }
                    break;
                case '%':
                    // Moving the scale by two multiplies by 100 without arithmetic: 0.25 in "0%"
                    // becomes "25%".
                    scaleAdjust += 2;
                    break;
                case '\'':
                case '"':
                    while (src < f.size() && f[src++] != ch) {
                    }
                    break;
                case '\\':
                    if (src < f.size()) src++;
                    break;
            }
        }
        if (decimalPos < 0) decimalPos = digitCount;
        if (thousandPos >= 0) {
            if (thousandPos == decimalPos)
                scaleAdjust -= thousandCount * 3;
            else
                thousandSeps = true;
        }
        if (!number.digits.empty()) {
            number.scale += scaleAdjust;
            // Keeps the integer digits plus one for each placeholder after the point. Scaling has
            // to come first, or the wrong digit would be rounded.
            RoundAt(number, number.scale + digitCount - decimalPos);
            if (number.digits.empty()) {
                std::size_t zero = FindSection(f, 2);
                if (zero != section) {
                    section = zero;
                    continue;
                }
            }
        } else {
            if (!number.floating) number.negative = false;
            number.scale = 0;
        }
        break;
    }

    // From here both count from the decimal point: firstDigit is the least number of integer
    // digits, lastDigit minus the number of forced decimals. "#,##0.00" gives 1 and -2.
    firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
    lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
    // digPos is the place of the next digit, falling to 0 at the point and below it in the
    // decimals. adjust is positive for digits beyond the placeholders and negative for
    // placeholders the number does not reach.
    int digPos = number.scale > decimalPos ? number.scale : decimalPos;
    int adjust = number.scale - decimalPos;

    // Digit positions (counted from the decimal point) after which a group separator follows.
    std::vector<int> separators;
    // Only digits that will be written count. 1234567 has seven, which gives 3 and 6; put uses
    // them from the back, since digits are written from the left.
    if (thousandSeps) {
        int totalDigits = digPos + (adjust < 0 ? adjust : 0);
        int numDigits = firstDigit > totalDigits ? firstDigit : totalDigits;
        for (int group = 3; numDigits > group; group += 3) separators.push_back(group);
    }
    int sepIndex = static_cast<int>(separators.size()) - 1;

    std::string out;
    // A negative section brings its own sign. With scale 0 the sign waits until the end, when it
    // is known whether anything was written.
    if (number.negative && section == 0 && number.scale != 0) out += '-';
    const std::string& dig = number.digits;
    std::size_t cur = 0;
    bool decimalWritten = false;
    auto put = [&](char c) {
        out += c;
        if (thousandSeps && digPos > 1 && sepIndex >= 0 && digPos == separators[sepIndex] + 1) {
            out += ',';
            sepIndex--;
        }
    };
    std::size_t src = section;
    char ch;
    while (src < f.size() && (ch = f[src++]) != ';') {
        // 12345 in "00-00" has one digit too many, so "12" goes out at the first placeholder and
        // the result is "123-45".
        if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
            // More integer digits than placeholders: they all go where the first placeholder stands.
            while (adjust > 0) {
                put(cur < dig.size() ? dig[cur++] : '0');
                digPos--;
                adjust--;
            }
        }
        switch (ch) {
            case '#':
            case '0': {
                char c;
                // The number has not started yet: 7 in "000" gets two zeros first, but in "##0"
                // none. After the point digPos is at most 0, so the zeros of 0.05 are written even
                // for '#'.
                if (adjust < 0) {
                    adjust++;
                    c = digPos <= firstDigit ? '0' : '\0';
                } else {
                    // Once the digits run out, zeros go on only up to the last '0' placeholder:
                    // 1.5 in "0.00#" is "1.50".
                    c = cur < dig.size() ? dig[cur++] : digPos > lastDigit ? '0' : '\0';
                }
                if (c != '\0') put(c);
                digPos--;
                break;
            }
            case '.':
                if (digPos != 0 || decimalWritten) break;
                // Without forced or remaining decimals the point is dropped: 2 in "0.##" is "2".
                if (lastDigit < 0 || (decimalPos < digitCount && cur < dig.size())) {
                    out += '.';
                    decimalWritten = true;
                }
                break;
            case ',':
                break;
            case '\'':
            case '"':
                while (src < f.size() && f[src] != ch) out += f[src++];
                if (src < f.size()) src++;
                break;
            case '\\':
                if (src < f.size()) out += f[src++];
                break;
            default:
                out += ch;
                break;
        }
    }
    // -0.5 in "0.0" gets its sign here. -0.3 in "#" writes nothing, and so no lone minus either.
    if (number.negative && section == 0 && number.scale == 0 && !out.empty()) out.insert(0, "-");
    return out;
}

// Integer digits in groups of three, then the decimals; digits are already rounded to fit.
std::string WriteFixed(const Digits& n, int decimals, std::string_view groupSeparator) {
    auto digitAt = [&](int i) { return i >= 0 && i < static_cast<int>(n.digits.size()) ? n.digits[i] : '0'; };
    std::string out = n.negative ? "-" : "";
    int intDigits = n.scale > 0 ? n.scale : 1;
    // Below 1 this index is negative, and digitAt answers '0' for it. 0.05 with two decimals has
    // scale -1, so the decimals read places -1 and 0, giving "0.05".
    int first = n.scale > 0 ? 0 : n.scale - 1;
    for (int i = 0; i < intDigits; i++) {
        out += digitAt(first + i);
        int left = intDigits - i - 1;
        if (left > 0 && left % 3 == 0) out += groupSeparator;
    }
    if (decimals > 0) out += '.';
    for (int i = 0; i < decimals; i++) out += digitAt(n.scale + i);
    return out;
}

std::string Standard(double value, int decimals, std::string_view groupSeparator) {
    if (!std::isfinite(value)) return NonFinite(value);
    if (decimals < 0) decimals = 0;
    // All digits are taken, so rounding sees the stored binary value: 2.675 is held slightly below
    // that and gives 2.67 at two decimals.
    Digits n = DigitsOf(value, ExactDigits);
    RoundAt(n, n.scale + decimals);
    return WriteFixed(n, decimals, groupSeparator);
}

}  // namespace

std::string Format::CustomInteger(bool negative, std::uint64_t magnitude, std::string_view pattern) {
    Digits n;
    n.negative = negative;
    // Zero must stay without digits, as ApplyPattern picks the zero section by that.
    if (magnitude != 0) n.digits = std::to_string(magnitude);
    n.scale = static_cast<int>(n.digits.size());
    return ApplyPattern(n, pattern);
}

std::string Format::Custom(double value, std::string_view pattern) {
    if (!std::isfinite(value)) return NonFinite(value);
    // Rounded to 15 digits first, which hides the binary error: 2.675 in "0.00" is "2.68", unlike
    // in Standard.
    return ApplyPattern(DigitsOf(value, 15), pattern);
}

std::string Format::Custom(float value, std::string_view pattern) {
    if (!std::isfinite(value)) return NonFinite(value);
    // A float holds about seven digits; more would show its error, as 0.1f widens to
    // 0.10000000149.
    return ApplyPattern(DigitsOf(value, 7), pattern);
}

std::string Format::Coins(std::int64_t value, std::string_view pattern) {
    std::string s = Custom(value, pattern);
    std::size_t begin = s.find_first_not_of(' ');
    if (begin == std::string::npos) return "";
    std::size_t end = s.find_last_not_of(' ') + 1;
    std::string sign;
    if (s[begin] == '-') {
        sign = "-";
        // Blanks can also follow the sign: ApplyPattern writes -5 in "# ##0" as "- 5", and this
        // closes the gap.
        begin = s.find_first_not_of(' ', begin + 1);
        if (begin >= end) return sign;
    }
    return sign + s.substr(begin, end - begin);
}

std::string Format::CoinsLabel(std::int64_t value, std::string_view pattern) {
    // Zero and negative amounts show as a plain "0", whatever the pattern.
    return value < 1 ? "0" : Coins(value, pattern);
}

std::string Format::Countdown(int hours, int minutes, int seconds) {
    return Custom(hours, "00") + ":" + Custom(minutes, "00") + ":" + Custom(seconds, "00");
}

std::string Format::Number(double value, int decimals, std::string_view groupSeparator) {
    return Standard(value, decimals, groupSeparator);
}

std::string Format::Fixed(double value, int decimals) { return Standard(value, decimals, ""); }

}  // namespace Tarvo
