#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace Tarvo {

using Hash256 = std::array<std::uint8_t, 32>;

// Ethereum's Keccak-256: the original Keccak padding, not the standardised SHA3-256.
Hash256 Keccak256(std::span<const std::uint8_t> bytes);
Hash256 Keccak256(std::string_view text);

}  // namespace Tarvo
