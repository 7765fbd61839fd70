#include "platform/crypto/BigInteger.h"

#include "platform/crypto/Hex.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace Tarvo {

BigInteger ParseDecimalBigInteger(std::string_view text) {
    bool negative = !text.empty() && text.front() == '-';
    auto digits = negative ? text.substr(1) : text;
    // Chain values are 256-bit words at most (78 digits); a longer text is refused before any arithmetic,
    // which grows with the square of its length.
    if (digits.size() > MaxDecimalDigits)
        throw std::invalid_argument("a number of " + std::to_string(digits.size()) + " digits is too long");
    if (digits.empty() ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        throw std::invalid_argument("not a decimal integer: \"" + std::string(text.substr(0, 80)) + "\"");
    BigInteger value;
    for (char c : digits) value = value * 10 + (c - '0');
    return negative ? BigInteger(-value) : value;
}

std::string MinimalBytesHex(const BigInteger& value) {
    if (value < 0) throw std::invalid_argument("negative value has no byte form");
    std::vector<std::uint8_t> bytes;
    // 256 exports as the bytes 01 and 00, giving "0100".
    boost::multiprecision::export_bits(value, std::back_inserter(bytes), 8);  // most significant first
    return ToHex(bytes);
}

}  // namespace Tarvo
