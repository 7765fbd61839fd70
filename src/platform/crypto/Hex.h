#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvo {

// Lower-case hex digits of the bytes, without a prefix.
std::string ToHex(std::span<const std::uint8_t> bytes);

// The text without one leading "0x" or "0X".
std::string_view StripHexPrefix(std::string_view text);

bool IsHexDigits(std::string_view text);

// Decodes exactly out.size() bytes from hex digits (no prefix); false, with out zeroed, on any other text.
bool DecodeHex(std::string_view hex, std::span<std::uint8_t> out);

// Decodes hex digits with an optional "0x" prefix; throws std::invalid_argument on an odd count or a non-hex
// character.
std::vector<std::uint8_t> FromHex(std::string_view text);

}  // namespace Tarvo
