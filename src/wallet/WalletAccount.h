#pragma once
#include <string>
#include <string_view>

namespace Tarvo {

// The connected wallet account under the preference key "Account". One rule for every screen: the player
// is connected when the key holds an address ("0x" and 40 hex digits); log-out leaves empty text there,
// which reads as not connected, so the player can connect again or type an address.
class WalletAccount {
public:
    static constexpr std::string_view Key = "Account";

    static bool IsAddress(std::string_view text);
    static bool IsTransactionHash(std::string_view text);
    // The stored address, or empty text when none is connected.
    static std::string Connected();
    static void Store(const std::string& account);
    static void Forget();
};

}  // namespace Tarvo
