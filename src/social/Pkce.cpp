/*
 * Turns random bytes into the text values of a PKCE login, with one base64url encoder serving the
 * verifier, the challenge and the state.
 */
#include "social/Pkce.h"

#include "platform/crypto/Sha256.h"

namespace Tarvo {

std::string Pkce::Base64Url(const unsigned char* bytes, std::size_t count) {
    static constexpr char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string out;
    out.reserve((count * 4 + 2) / 3);
    // Three bytes give four digits; a shorter tail gives one digit more than its bytes. A lone
    // 0xFF becomes "_w".
    for (std::size_t i = 0; i < count; i += 3) {
        unsigned value = static_cast<unsigned>(bytes[i]) << 16;
        if (i + 1 < count) value |= static_cast<unsigned>(bytes[i + 1]) << 8;
        if (i + 2 < count) value |= bytes[i + 2];
        out += digits[(value >> 18) & 63];
        out += digits[(value >> 12) & 63];
        if (i + 1 < count) out += digits[(value >> 6) & 63];
        if (i + 2 < count) out += digits[value & 63];
    }
    return out;
}

std::string Pkce::ChallengeOf(std::string_view verifier) {
    // The hash is taken over the verifier's text, not over the random bytes behind it.
    Hash256 digest = Sha256(verifier);
    return Base64Url(digest.data(), digest.size());
}

Pkce Pkce::Make() {
    Pkce p;
    auto secret = SecureRandomBytes(32);  // 43 characters, the shortest verifier allowed
    p.verifier = Base64Url(secret.data(), secret.size());
    p.challenge = ChallengeOf(p.verifier);
    // 16 bytes become 22 characters.
    auto state = SecureRandomBytes(16);
    p.state = Base64Url(state.data(), state.size());
    return p;
}

}  // namespace Tarvo
