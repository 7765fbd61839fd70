#include "store/StorePurchase.h"

#include "screens/SlotGuiController.h"
#include "store/DesktopPurchaseService.h"
#include "store/IAPshop.h"
#include "wallet/WalletTrip.h"

namespace Tarvo {

void StorePurchase::Buy(const std::string& productId, bool crypto) {
    SlotGuiController* gui = SlotGuiController::Instance();
    if (crypto) {
        // The wallet screen sells its own pack; without one in the build the player is told so.
        if (!WalletTrip::Start() && gui) gui->ShowMessageWithCloseButton(CryptoCaption, CryptoMessage, [] {});
        return;
    }
    if (IAPshop* shop = IAPshop::Instance())
        shop->Buy(productId);
    else if (gui)
        gui->ShowMessageWithCloseButton(
            "Sorry.", "Purchase failed: " + DesktopPurchaseService::NotAvailable + ".", [] {});
}

}  // namespace Tarvo
