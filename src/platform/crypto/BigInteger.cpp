#include "platform/crypto/BigInteger.h"

#include <algorithm>
#include <stdexcept>

namespace Tarvo {

BigInteger ParseDecimalBigInteger(std::string_view text) {
    bool negative = !text.empty() && text.front() == '-';
    auto digits = negative ? text.substr(1) : text;
    if (digits.empty() ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        throw std::invalid_argument("not a decimal integer: \"" + std::string(text.substr(0, 80)) + "\"");
    BigInteger value;
    for (char c : digits) value = value * 10 + (c - '0');
    return negative ? BigInteger(-value) : value;
}

std::string MinimalBytesHex(const BigInteger& value) {
    if (value < 0) throw std::invalid_argument("negative value has no byte form");
    std::string hex = value.str(0, std::ios_base::hex);
    std::transform(hex.begin(), hex.end(), hex.begin(),
                   [](char c) { return static_cast<char>(std::tolower(c)); });
    if (hex.size() % 2 != 0) hex.insert(hex.begin(), '0');
    return hex;
}

}  // namespace Tarvo
