#pragma once
#include <string>

namespace Tarvo {

// What the store windows' buy buttons do: a pack bought with money goes through the platform's payment
// service (IAPshop); crypto currency is paid on the wallet screen, so here the player is only told so.
class StorePurchase {
public:
    static inline const std::string CryptoCaption = "Crypto currency";
    static inline const std::string CryptoMessage = "Pay in crypto currency on the wallet screen.";
    static void Buy(const std::string& productId, bool crypto);
};

}  // namespace Tarvo
