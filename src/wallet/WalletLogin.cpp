/*
 * Runs the login screen: a remembered account goes straight to the next scene, otherwise Login
 * waits for a signed login, stores the address and then moves on. A failed or empty login leaves
 * the player on this screen to try again.
 */
#include "wallet/WalletLogin.h"

#include <functional>

#include "platform/engine/Scene.h"
#include "platform/system/SafeText.h"
#include "wallet/PaymentLedger.h"
#include "wallet/SignedLogin.h"
#include "wallet/WalletAccount.h"
#include "wallet/WalletTrip.h"

namespace Tarvo {

TARVO_COMPONENT(WalletLogin);

void WalletLogin::Start() {
    PaymentLedger::WatchPending();
    Toggle* remember = rememberMe.get();
    if (remember && remember->isOn && !WalletAccount::Connected().empty()) LoadNextScene();
}

void WalletLogin::OnLogin() { StartRoutine(Login()); }

void WalletLogin::Back_Click() { WalletTrip::Return(); }

void WalletLogin::LoadNextScene() {
    // The next scene is found by position, so the scene to open after login must directly follow
    // this one in the build order.
    SceneManager::LoadScene(SceneManager::GetActiveScene().buildIndex() + 1);
}

Routine WalletLogin::Login() {
    std::optional<std::string> account;
    // Named, not a temporary of the await: g++ 12 destroys a lambda temporary there twice.
    std::function<bool()> screenAlive = [alive = Ref<WalletLogin>(this)] { return alive.get() != nullptr; };
    try {
        account = co_await SignedLogin::Run(std::move(screenAlive));
    } catch (const TaskFailure& e) {
        Log::Write("wallet: login failed: " + SafeText::ForLog(e.what()));
        co_return;
    }
    if (!account) co_return;
    // Stored before the scene changes, so the next scene finds the account connected.
    WalletAccount::Store(*account);
    Log::Write("Account: " + *account);
    LoadNextScene();
}

}  // namespace Tarvo
