#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/crypto/BigInteger.h"
#include "platform/crypto/Keccak256.h"
#include "platform/crypto/Secp256k1.h"

namespace Tarvo {

// A legacy, replay-protected (EIP-155) Ethereum transaction, encoded here so the device knows exactly what
// it signs instead of signing a hash someone else made.
struct LegacyTransaction {
    BigInteger nonce;
    BigInteger gasPrice;
    BigInteger gasLimit;
    std::array<std::uint8_t, 20> to{};
    BigInteger value;
    std::vector<std::uint8_t> data;
    BigInteger chainId;

    // Keccak-256 of rlp([nonce, gasPrice, gasLimit, to, value, data, chainId, 0, 0]): what is signed.
    Hash256 SigningHash() const;
    // The raw signed transaction rlp([..., v, r, s]) and its hash, the one the chain knows it by.
    std::vector<std::uint8_t> Signed(const RecoverableSignature& signature) const;
    Hash256 SignedHash(const RecoverableSignature& signature) const;
    // v of the signature over SigningHash(): recovery id + 35 + 2 * chain id.
    BigInteger V(const RecoverableSignature& signature) const;

    // "0x" and 40 hex digits (any case) into `to`; throws std::invalid_argument on anything else.
    void SetTo(const std::string& address);
};

}  // namespace Tarvo
