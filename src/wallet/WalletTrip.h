#pragma once
#include <string>

namespace Tarvo {

// The way from a store window to the wallet screen's pack and back: the wallet sign-in first when no
// account is connected, then the wallet screen; its Back returns to the scene the trip started from.
class WalletTrip {
public:
    static constexpr const char* LoginScene = "wallet-login";
    static constexpr const char* WalletScene = "wallet";

    // Leaves the active scene for the wallet; false (nothing done) when the build has no wallet screen.
    static bool Start();
    // Back where the trip started; the lobby when it started nowhere (the wallet opened directly).
    static void Return();
    static const std::string& Origin();
};

}  // namespace Tarvo
