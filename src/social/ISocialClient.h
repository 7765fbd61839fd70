#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Task.h"
#include "social/GraphResult.h"
#include "social/SocialLoginResult.h"

namespace Tarvo {

// The social network's client, as the game uses it. Every answer comes on the main thread, later than the
// call that asked for it (never from inside it), so a retry started from an answer cannot nest.
class ISocialClient {
public:
    virtual ~ISocialClient() = default;
    // `initComplete` once initialisation has ended; `gameShown(false)` while the client's own screen hides
    // the game, `gameShown(true)` when it gives it back.
    virtual void Init(std::function<void()> initComplete, std::function<void(bool shown)> gameShown) = 0;
    virtual void ActivateApp() = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsLoggedIn() const = 0;
    // Whether the device can reach the internet at all.
    virtual bool IsReachable() const = 0;
    // The task never fails: the result tells how the login ended.
    virtual Task<SocialLoginResult> LogInWithReadPermissions(std::vector<std::string> permissions) = 0;
    // Ends a login that still waits for the player (its task ends soon after, as cancelled).
    virtual void CancelLogin() = 0;
    virtual void LogOut() = 0;
    // A GET of a Graph path ("/me?fields=..."); never fails: errors are in the result.
    virtual Task<GraphResult> GraphGet(std::string path) = 0;
    // The app link, or empty when there is none.
    virtual Task<std::string> GetAppLink() = 0;
};

// The client the game uses; "not available" until settings or a test set another (nullptr restores that).
ISocialClient& SocialClient();
void SetSocialClient(ISocialClient* client);

}  // namespace Tarvo
