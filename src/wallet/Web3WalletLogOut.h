#pragma once
#include "platform/engine/Core.h"

namespace Tarvo {

// Forgets the connected account (the key stays, with empty text) and goes back to the lobby.
class Web3WalletLogOut : public Component {
public:
    static void Methods(MethodList<Web3WalletLogOut>& m) { m("OnLogOut", &Web3WalletLogOut::OnLogOut); }
    void OnLogOut();
};

}  // namespace Tarvo
