#pragma once
#include <string>
#include <string_view>

namespace Tarvo {

// The one-time values of a browser login: the code verifier the game keeps, the challenge it sends (the
// verifier's SHA-256, base64url), and the state the answer must carry back.
struct Pkce {
    std::string verifier;
    std::string challenge;
    std::string state;

    static Pkce Make();
    static std::string ChallengeOf(std::string_view verifier);
    // base64url without padding.
    static std::string Base64Url(const unsigned char* bytes, std::size_t count);
};

}  // namespace Tarvo
