#pragma once
#include "social/ISocialClient.h"

namespace Tarvo {

// Where no login can work (no app id configured): it initialises, and every login ends at once as
// cancelled with a "not available" message, so the retry rule never opens anything.
class UnavailableSocialClient final : public ISocialClient {
public:
    static constexpr const char* NotAvailable = "Facebook login is not available on this platform";

    void Init(std::function<void()> initComplete, std::function<void(bool)> gameShown) override;
    void ActivateApp() override {}
    bool IsInitialized() const override { return initialized_; }
    bool IsLoggedIn() const override { return false; }
    bool IsReachable() const override { return true; }
    Task<SocialLoginResult> LogInWithReadPermissions(std::vector<std::string> permissions) override;
    void CancelLogin() override {}
    void LogOut() override {}
    Task<GraphResult> GraphGet(std::string path) override;
    Task<std::string> GetAppLink() override;

private:
    bool initialized_ = false;
};

}  // namespace Tarvo
