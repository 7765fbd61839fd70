/*
 * Derives an address or a signature from a private key given as hex text. Each method decodes the
 * key afresh through DecodeKey, and the signing ones differ in which hash they sign and how they
 * encode v.
 */
#include "wallet/gateway/Web3PrivateKey.h"

#include <stdexcept>

#include "platform/crypto/Ethereum.h"
#include "platform/crypto/Hex.h"
#include "platform/crypto/SecretBytes.h"

namespace Tarvo {
namespace {

// The 32 bytes are 64 hex digits. Callers use the result as a temporary, so it lasts only for that
// expression.
SecretBytes DecodeKey(std::string_view privateKey) { return SecretBytes::FromHex(privateKey, 32); }

}  // namespace

std::string Web3PrivateKey::Address(std::string_view privateKey) {
    return Ethereum::AddressOf(Secp256k1::PublicKeyOf(DecodeKey(privateKey)));
}

std::string Web3PrivateKey::Sign(std::string_view privateKey, std::string_view message) {
    auto signature = Secp256k1::Sign(DecodeKey(privateKey), Ethereum::PersonalMessageHash(message));
    return Ethereum::SignatureText(signature, Ethereum::MessageV(signature.recoveryId));
}

// The hash is signed as it is, without the personal-message prefix.
std::string Web3PrivateKey::SignTransaction(std::string_view privateKey, std::string_view transaction,
                                            std::string_view chainId) {
    Hash256 hash;
    if (!DecodeHex(StripHexPrefix(transaction), hash))
        throw std::invalid_argument("transaction hash must be 64 hexadecimal digits");
    auto id = ParseDecimalBigInteger(chainId);
    // Chain ids start at 1; a negative one would fold into a v that no chain accepts.
    if (id < 1) throw std::invalid_argument("chain id must be 1 or more");
    // The key is decoded only after the other inputs pass. For chain 1, v is 37 or 38.
    auto signature = Secp256k1::Sign(DecodeKey(privateKey), hash);
    return Ethereum::SignatureText(signature, Ethereum::Eip155V(signature.recoveryId, id));
}

// Leaves the choice of v to the caller.
RecoverableSignature Web3PrivateKey::SignHash(std::string_view privateKey, const Hash256& hash) {
    return Secp256k1::Sign(DecodeKey(privateKey), hash);
}

}  // namespace Tarvo
