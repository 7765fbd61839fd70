/*
 * Turns the component's settings into a SocialConfig and installs a web client built from it.
 * Awake passes Config() to Apply, which installs a client only if there is an app id and all three
 * addresses are allowed. Otherwise SocialClient() stays at its "not available" default.
 */
#include "social/SocialSettings.h"

#include <algorithm>
#include <memory>

#include "platform/http/SecureUrl.h"
#include "platform/system/Log.h"
#include "social/WebSocialClient.h"

namespace Tarvo {

TARVO_COMPONENT(SocialSettings);

namespace {
// Owns the installed client; SetSocialClient is given only a raw pointer to it.
std::unique_ptr<ISocialClient> configured;
}

void SocialSettings::OnValidate() {
    loginTimeLimitSeconds = std::clamp(loginTimeLimitSeconds, 1.0f, 3600.0f);
    // The lower bound also keeps a negative number from turning into a huge size in Config's cast.
    maxPictureBytes = std::max(maxPictureBytes, 1024);
    maxPictureSide = std::max(maxPictureSide, 1);
}

SocialConfig SocialSettings::Config() const {
    SocialConfig c;
    c.appId = appId;
    c.loginUrl = loginUrl;
    c.tokenUrl = tokenUrl;
    c.graphUrl = graphUrl;
    c.loginTimeLimitSeconds = loginTimeLimitSeconds;
    c.maxPictureBytes = static_cast<std::size_t>(maxPictureBytes);
    c.maxPictureSide = maxPictureSide;
    return c;
}

void SocialSettings::Apply(const SocialConfig& config) {
    // Uninstalled first, so SocialClient() never refers to the old client once reset or the
    // assignment below destroys it.
    SetSocialClient(nullptr);
    if (config.appId.empty()) {
        configured.reset();
        Log::Write("social: no app id configured, Facebook login is not available");
        return;
    }
    for (const auto& [name, url] :
         {std::pair<const char*, const std::string&>{"social login page", config.loginUrl},
          {"social token address", config.tokenUrl},
          {"social Graph address", config.graphUrl}})
        if (!SecureUrl::Allowed(url)) {
            configured.reset();
            Log::Write(SecureUrl::Refusal(name, url) + "; Facebook login is not available");
            return;
        }
    configured = std::make_unique<WebSocialClient>(config);
    SetSocialClient(configured.get());
}

void SocialSettings::Awake() { Apply(Config()); }

}  // namespace Tarvo
