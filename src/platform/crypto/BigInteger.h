#pragma once
#include <boost/multiprecision/cpp_int.hpp>
#include <string>
#include <string_view>

namespace Tarvo {

using BigInteger = boost::multiprecision::cpp_int;

// Decimal digits with an optional leading '-'. Unlike cpp_int's own constructor this never reads a leading
// "0" as octal or "0x" as hex. Throws std::invalid_argument on anything else, empty text included.
BigInteger ParseDecimalBigInteger(std::string_view text);

// Lower-case hex of the value's minimal big-endian bytes (an even count of digits; "00" for zero).
// Throws std::invalid_argument for a negative value.
std::string MinimalBytesHex(const BigInteger& value);

}  // namespace Tarvo
