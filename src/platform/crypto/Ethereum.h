#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/crypto/BigInteger.h"
#include "platform/crypto/Keccak256.h"
#include "platform/crypto/Secp256k1.h"

namespace Tarvo {

// Ethereum's account and signature conventions over the curve and hash primitives.
class Ethereum {
public:
    // "0x" and the EIP-55 checksummed hex of the last 20 bytes of Keccak-256(public key).
    static std::string AddressOf(const PublicKey& publicKey);
    // EIP-55 mixed case of 40 hex digits (a leading "0x" and any case are allowed); throws
    // std::invalid_argument on anything else.
    static std::string ChecksumAddress(std::string_view address);
    // EIP-191 version 0x45: Keccak-256("\x19Ethereum Signed Message:\n" + byte count + message).
    static Hash256 PersonalMessageHash(std::string_view message);
    // v of a personal-message signature: 27 + recovery id.
    static BigInteger MessageV(int recoveryId);
    // v of a replay-protected transaction signature (EIP-155): recovery id + 35 + 2 * chain id.
    static BigInteger Eip155V(int recoveryId, const BigInteger& chainId);
    // "0x", r and s as 64 digits each, then v as its minimal big-endian bytes.
    static std::string SignatureText(const RecoverableSignature& signature, const BigInteger& v);
    // The checksummed address that made a signature text over the hash (v 0/1, 27/28 or EIP-155);
    // nothing when the text is malformed or does not recover.
    static std::optional<std::string> RecoverAddress(const Hash256& hash, std::string_view signatureText);
};

}  // namespace Tarvo
