#pragma once
#include <string>
#include <string_view>

#include "platform/crypto/Keccak256.h"
#include "platform/crypto/Secp256k1.h"

namespace Tarvo {

// Signing with a key the player typed in. The key is decoded into wiped storage for the length of one call
// and never logged or kept. A key that is not 64 hex digits (a leading "0x" allowed) or not a valid secret
// throws std::invalid_argument, whose message never quotes the key.
class Web3PrivateKey {
public:
    // The key's account address, EIP-55 checksummed.
    static std::string Address(std::string_view privateKey);
    // The personal-message (EIP-191) signature text of the message; v is 27 or 28.
    static std::string Sign(std::string_view privateKey, std::string_view message);
    // The signature text of a transaction hash ("0x" and 64 hex digits, as the gateway made it), with the
    // decimal chain id (1 or more) folded into v (EIP-155).
    static std::string SignTransaction(std::string_view privateKey, std::string_view transaction,
                                       std::string_view chainId);
    // The recoverable signature of a hash the device computed itself.
    static RecoverableSignature SignHash(std::string_view privateKey, const Hash256& hash);
};

}  // namespace Tarvo
