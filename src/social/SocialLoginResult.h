#pragma once
#include <string>

namespace Tarvo {

// How one login ended. A cancelled login (the player said no, closed the page, or logging in cannot work
// here at all) is never retried.
struct SocialLoginResult {
    bool loggedIn = false;
    bool cancelled = false;
    std::string error;  // empty when there is nothing to say
};

}  // namespace Tarvo
