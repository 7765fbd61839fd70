/*
 * Feeds the whole input to Crypto++ in one update and returns the 32-byte digest; the text
 * overload hashes the characters as raw bytes.
 */
#include "platform/crypto/Keccak256.h"

#include <cryptopp/keccak.h>

namespace Tarvo {

Hash256 Keccak256(std::span<const std::uint8_t> bytes) {
    CryptoPP::Keccak_256 keccak;
    keccak.Update(bytes.data(), bytes.size());
    Hash256 digest;
    keccak.Final(digest.data());
    return digest;
}

Hash256 Keccak256(std::string_view text) {
    return Keccak256({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

}  // namespace Tarvo
