#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/crypto/Keccak256.h"

namespace Tarvo {

// The standard SHA-256 (a login's code challenge is one).
Hash256 Sha256(std::string_view text);

// `count` bytes from the system's cryptographic random source, for one-time values a peer must not guess.
std::vector<std::uint8_t> SecureRandomBytes(std::size_t count);

}  // namespace Tarvo
