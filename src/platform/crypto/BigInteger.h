#pragma once
#include <boost/multiprecision/cpp_int.hpp>
#include <string>
#include <string_view>

namespace Tarvo {

using BigInteger = boost::multiprecision::cpp_int;

// The digits of 2^256 - 1, the largest chain value.
inline constexpr std::size_t MaxDecimalDigits = 78;

// Decimal digits with an optional leading '-', at most MaxDecimalDigits of them. Unlike cpp_int's own
// constructor this never reads a leading "0" as octal or "0x" as hex. Throws std::invalid_argument on
// anything else, empty text included.
BigInteger ParseDecimalBigInteger(std::string_view text);

// Lower-case hex of the value's minimal big-endian bytes (an even count of digits; "00" for zero).
// Throws std::invalid_argument for a negative value.
std::string MinimalBytesHex(const BigInteger& value);

}  // namespace Tarvo
