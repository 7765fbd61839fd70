/*
 * Wraps Crypto++ for the SHA-256 of text and for random bytes from the operating system.
 */
#include "platform/crypto/Sha256.h"

#include <cryptopp/osrng.h>
#include <cryptopp/sha.h>

namespace Tarvo {

Hash256 Sha256(std::string_view text) {
    CryptoPP::SHA256 sha;
    sha.Update(reinterpret_cast<const CryptoPP::byte*>(text.data()), text.size());
    Hash256 digest;
    sha.Final(digest.data());
    return digest;
}

std::vector<std::uint8_t> SecureRandomBytes(std::size_t count) {
    std::vector<std::uint8_t> bytes(count);
    // False selects the non-blocking source. Crypto++ throws if that source fails, so unfilled
    // bytes are not returned.
    CryptoPP::OS_GenerateRandomBlock(false, bytes.data(), bytes.size());
    return bytes;
}

}  // namespace Tarvo
