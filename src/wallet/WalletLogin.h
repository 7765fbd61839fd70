#pragma once
#include "platform/engine/Core.h"
#include "platform/ui/Toggle.h"

namespace Tarvo {

// A login scene in front of the wallet screen: the signed login, then the next scene of the build. A
// remembered account skips it.
class WalletLogin : public Component {
public:
    Ref<Toggle> rememberMe;

    static void Fields(FieldList<WalletLogin>& f) { f("rememberMe", &WalletLogin::rememberMe); }
    static void Methods(MethodList<WalletLogin>& m) {
        m("OnLogin", &WalletLogin::OnLogin)("Back_Click", &WalletLogin::Back_Click);
    }

    void Start() override;
    void OnLogin();
    // Back to where the player came from, not signed in.
    void Back_Click();

private:
    Routine Login();
    static void LoadNextScene();
};

}  // namespace Tarvo
