#pragma once
#include <array>
#include <cstdint>
#include <optional>

#include "platform/crypto/Keccak256.h"
#include "platform/crypto/SecretBytes.h"

namespace Tarvo {

// A recoverable ECDSA signature on secp256k1: r and s big-endian, s in the low half of the order.
struct RecoverableSignature {
    std::array<std::uint8_t, 32> r{};
    std::array<std::uint8_t, 32> s{};
    int recoveryId = 0;  // 0 or 1
};

// The uncompressed public point without its leading 0x04 byte: x then y, big-endian.
using PublicKey = std::array<std::uint8_t, 64>;

class Secp256k1 {
public:
    // Deterministic (RFC 6979) low-S signature of a 32-byte hash. Throws std::invalid_argument when the key
    // is not a valid secret scalar.
    static RecoverableSignature Sign(const SecretBytes& privateKey, const Hash256& hash);
    static PublicKey PublicKeyOf(const SecretBytes& privateKey);
    // The public key that made the signature, or nothing when the signature does not recover.
    static std::optional<PublicKey> Recover(const Hash256& hash, const RecoverableSignature& signature);
};

}  // namespace Tarvo
