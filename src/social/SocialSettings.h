#pragma once
#include <string>

#include "platform/engine/Core.h"
#include "social/SocialConfig.h"

namespace Tarvo {

// Where the social login and the Graph are, as scene data sets them; applied when the scene loads. With no
// app id the login is "not available" (a cancelled login, nothing opened).
class SocialSettings : public Component {
public:
    std::string appId;
    std::string loginUrl = SocialConfig{}.loginUrl;
    std::string tokenUrl = SocialConfig{}.tokenUrl;
    std::string graphUrl = SocialConfig{}.graphUrl;
    float loginTimeLimitSeconds = 180;
    int maxPictureBytes = 1 << 20;
    int maxPictureSide = 1024;

    static void Fields(FieldList<SocialSettings>& f) {
        f("appId", &SocialSettings::appId)("loginUrl", &SocialSettings::loginUrl)(
            "tokenUrl", &SocialSettings::tokenUrl)("graphUrl", &SocialSettings::graphUrl)(
            "loginTimeLimitSeconds", &SocialSettings::loginTimeLimitSeconds)(
            "maxPictureBytes", &SocialSettings::maxPictureBytes)("maxPictureSide",
                                                                 &SocialSettings::maxPictureSide);
    }
    SocialConfig Config() const;
    // Makes `config` the game's client: the desktop login, or "not available" when it has no app id.
    static void Apply(const SocialConfig& config);

    void OnValidate() override;
    void Awake() override;
};

}  // namespace Tarvo
