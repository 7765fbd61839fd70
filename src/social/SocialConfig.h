#pragma once
#include <cstddef>
#include <string>

namespace Tarvo {

// Where the desktop login and the Graph are, as the settings give them. No app id: no login.
struct SocialConfig {
    std::string appId;
    std::string loginUrl = "https://www.facebook.com/v19.0/dialog/oauth";
    std::string tokenUrl = "https://graph.facebook.com/v19.0/oauth/access_token";
    std::string graphUrl = "https://graph.facebook.com/v19.0";
    double loginTimeLimitSeconds = 180;     // the player has this long on the login page
    std::size_t maxPictureBytes = 1 << 20;  // a bigger picture is no picture
    int maxPictureSide = 1024;
};

}  // namespace Tarvo
