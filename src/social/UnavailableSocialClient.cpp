/*
 * Holds the game's current social client and supplies the fallback that answers without any
 * network. Its answers are posted to the main thread, so a caller has its task in hand before the
 * result arrives.
 */
#include "social/UnavailableSocialClient.h"

#include "platform/system/Replaceable.h"

namespace Tarvo {
namespace {

Replaceable<ISocialClient, UnavailableSocialClient> client;

// Answers come later than the call, as the interface promises.
template <class T>
Task<T> Later(T value) {
    TaskSource<T> source;
    // The posted lambda keeps its own copy of the source, which outlives this call; mutable lets
    // the value be moved out.
    MainThread::Post([source, value = std::move(value)]() mutable { source.SetResult(std::move(value)); });
    return source.GetTask();
}

}  // namespace

ISocialClient& SocialClient() { return client.Get(); }
void SetSocialClient(ISocialClient* replacement) { client.Set(replacement); }

void UnavailableSocialClient::Init(std::function<void()> initComplete, std::function<void(bool)>) {
    MainThread::Post([this, initComplete = std::move(initComplete)] {
        // Set before the callback, which may ask IsInitialized().
        initialized_ = true;
        if (initComplete) initComplete();
    });
}

Task<SocialLoginResult> UnavailableSocialClient::LogInWithReadPermissions(std::vector<std::string>) {
    // Not logged in, but cancelled: that flag is what rules out a retry.
    return Later(SocialLoginResult{false, true, NotAvailable});
}

Task<GraphResult> UnavailableSocialClient::GraphGet(std::string) {
    GraphResult result;
    result.error = NotAvailable;
    return Later(std::move(result));
}

Task<std::string> UnavailableSocialClient::GetAppLink() { return Later(std::string()); }

}  // namespace Tarvo
