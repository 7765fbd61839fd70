/*
 * Turns bytes into lower-case hex text and back. Both decoding functions meet in DecodeHex, which
 * checks the length and every digit before it stores a decoded byte; FromHex only strips the
 * prefix, sizes the buffer and turns a failure into an exception.
 */
#include "platform/crypto/Hex.h"

#include <algorithm>
#include <stdexcept>

namespace Tarvo {
namespace {

int DigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string ToHex(std::span<const std::uint8_t> bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (auto b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 0x0f];
    }
    return out;
}

std::string_view StripHexPrefix(std::string_view text) {
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) text.remove_prefix(2);
    return text;
}

bool IsHexDigits(std::string_view text) {
    // Empty text passes, because all_of over nothing is true.
    return std::all_of(text.begin(), text.end(), [](char c) { return DigitValue(c) >= 0; });
}

bool DecodeHex(std::string_view hex, std::span<std::uint8_t> out) {
    if (hex.size() != out.size() * 2 || !IsHexDigits(hex)) {
        std::fill(out.begin(), out.end(), 0);
        return false;
    }
    // The high digit comes first: "a7" gives 10 << 4 | 7 = 167.
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<std::uint8_t>(DigitValue(hex[2 * i]) << 4 | DigitValue(hex[2 * i + 1]));
    return true;
}

std::vector<std::uint8_t> FromHex(std::string_view text) {
    auto hex = StripHexPrefix(text);
    // The division rounds down, so "abc" sizes one byte before the parity test below rejects it.
    std::vector<std::uint8_t> out(hex.size() / 2);
    if (hex.size() % 2 != 0 || !DecodeHex(hex, out)) throw std::invalid_argument("not hexadecimal bytes");
    return out;
}

}  // namespace Tarvo
