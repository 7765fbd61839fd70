/*
 * Clears the account before loading scene 0, so that scene finds nobody connected.
 */
#include "wallet/Web3WalletLogOut.h"

#include "wallet/WalletAccount.h"

namespace Tarvo {

TARVO_COMPONENT(Web3WalletLogOut);

void Web3WalletLogOut::OnLogOut() {
    WalletAccount::Forget();
    SceneManager::LoadScene(0);
}

}  // namespace Tarvo
