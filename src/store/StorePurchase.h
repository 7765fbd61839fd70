#pragma once
#include <string>

namespace Tarvo {

// What the store windows' buy buttons do: a pack bought with money goes through the platform's payment
// service (IAPshop); with crypto currency the player goes to the wallet screen's pack (WalletTrip) and
// comes back to this scene afterwards.
class StorePurchase {
public:
    static inline const std::string CryptoCaption = "Crypto currency";
    static inline const std::string CryptoMessage = "Crypto payment is not part of this build.";
    static void Buy(const std::string& productId, bool crypto);
};

}  // namespace Tarvo
