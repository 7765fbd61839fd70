#pragma once
#include <memory>

#include "social/ISocialClient.h"
#include "social/SocialConfig.h"

namespace Tarvo {

class ILoopbackListener;

// The desktop login: the login page opens in the system browser and answers to a listener on 127.0.0.1
// (authorization code with PKCE, the state checked), the code becomes a token, and the Graph is asked with
// that token. The token stays in memory, never logged. Anything that goes wrong once the page has been
// shown ends the login as cancelled: a retry would only open another tab.
class WebSocialClient final : public ISocialClient {
public:
    explicit WebSocialClient(SocialConfig config);
    ~WebSocialClient() override;

    void Init(std::function<void()> initComplete, std::function<void(bool)> gameShown) override;
    void ActivateApp() override {}
    bool IsInitialized() const override;
    bool IsLoggedIn() const override;
    bool IsReachable() const override { return true; }
    Task<SocialLoginResult> LogInWithReadPermissions(std::vector<std::string> permissions) override;
    void CancelLogin() override;
    void LogOut() override;
    Task<GraphResult> GraphGet(std::string path) override;
    Task<std::string> GetAppLink() override;

    // Whether outside bytes may be decoded as the picture: a PNG or JPEG within the byte limit whose header
    // gives sides within the limit; else `error` says why.
    static bool PictureFits(const std::vector<std::uint8_t>& bytes, const SocialConfig& config,
                            std::string& error);
    // Outside bytes that claim to be the picture: nullptr (and `error`) when they do not fit (above) or do
    // not decode. Safe on a worker thread.
    static std::shared_ptr<Texture> DecodePicture(const std::vector<std::uint8_t>& bytes,
                                                  const SocialConfig& config, std::string& error);

    struct State;

private:
    SocialConfig config_;
    std::shared_ptr<State> state_;
};

}  // namespace Tarvo
