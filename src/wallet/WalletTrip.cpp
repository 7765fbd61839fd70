/*
 * Takes the player to the wallet and back by remembering the name of the scene they left. Start
 * saves it and Return uses it up.
 */
#include "wallet/WalletTrip.h"

#include <utility>
#include "platform/engine/Core.h"
#include "platform/engine/SceneManager.h"

#include "wallet/WalletAccount.h"

namespace Tarvo {
namespace {

std::string& TripOrigin() {
    static std::string origin;
    return origin;
}

}  // namespace

bool WalletTrip::Start() {
    // Tested before the origin is written, so a trip that cannot start leaves the remembered scene
    // alone.
    if (SceneManager::BuildIndexOf(WalletScene) < 0) return false;
    TripOrigin() = SceneManager::GetActiveScene().name();
    const bool signIn = WalletAccount::Connected().empty() && SceneManager::BuildIndexOf(LoginScene) >= 0;
    SceneManager::LoadScene(std::string(signIn ? LoginScene : WalletScene));
    return true;
}

void WalletTrip::Return() {
    // Reading also clears the origin, so a second Return without a new Start loads scene 0.
    std::string origin = std::exchange(TripOrigin(), std::string());
    if (origin.empty() || origin == WalletScene || origin == LoginScene ||
        SceneManager::BuildIndexOf(origin) < 0)
        SceneManager::LoadScene(0);
    else
        SceneManager::LoadScene(origin);
}

const std::string& WalletTrip::Origin() { return TripOrigin(); }

}  // namespace Tarvo
