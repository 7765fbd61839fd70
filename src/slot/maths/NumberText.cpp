/*
 * Writes floating-point numbers as short text that reads back to the same value. Both overloads
 * share one template, so a float gets the digits a float needs and not those of its double value.
 */
#include "slot/maths/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace Tarvo {

namespace {

// Takes the shortest digits from to_chars, then places the point itself. 1234.5 arrives as
// 1.2345e+03, becomes digits 12345 with exponent 3, and ends as 1234.5.
template <class T>
std::string Shortest(T value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-\u221e" : "\u221e";
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    std::string sci(buf, end);  // "-d.ddde+XX"
    std::string sign;
    if (sci[0] == '-') {
        sign = "-";
        sci.erase(0, 1);
    }
    const auto e = sci.find('e');
    std::string digits = sci.substr(0, e);
    const int exponent = std::atoi(sci.c_str() + e + 1);
    if (digits.size() > 1) digits.erase(1, 1);  // drop the point
    if (exponent < -4 || exponent >= 15) {
        std::string out = sign + digits.substr(0, 1);
        if (digits.size() > 1) out += "." + digits.substr(1);
        const int a = std::abs(exponent);
        out += exponent < 0 ? "E-" : "E+";
        if (a < 10) out += "0";
        return out + std::to_string(a);
    }
    if (digits == "0") return sign + "0";
    std::string out;
    if (exponent < 0) {
        // 0.00012 has digits 12 and exponent -4, so three zeros follow the point.
        out = "0." + std::string(-exponent - 1, '0') + digits;
    } else if (static_cast<int>(digits.size()) <= exponent + 1) {
        // 1500 has digits 15 and exponent 3, so two zeros are added.
        out = digits + std::string(exponent + 1 - digits.size(), '0');
    } else {
        out = digits.substr(0, exponent + 1) + "." + digits.substr(exponent + 1);
    }
    return sign + out;
}

}  // namespace

std::string NumberText::Of(double value) { return Shortest(value); }
std::string NumberText::Of(float value) { return Shortest(value); }

}  // namespace Tarvo
