/*
 * Routes a buy click: crypto only shows a notice, while money goes to the IAPshop instance, or to
 * a failure message when there is none. Without a SlotGuiController no message appears.
 */
#include "store/StorePurchase.h"

#include "screens/SlotGuiController.h"
#include "store/DesktopPurchaseService.h"
#include "store/IAPshop.h"

namespace Tarvo {

void StorePurchase::Buy(const std::string& productId, bool crypto) {
    SlotGuiController* gui = SlotGuiController::Instance();
    if (crypto) {
        if (gui) gui->ShowMessageWithCloseButton(CryptoCaption, CryptoMessage, [] {});
        return;
    }
    if (IAPshop* shop = IAPshop::Instance())
        shop->Buy(productId);
    else if (gui)
        gui->ShowMessageWithCloseButton(
            "Sorry.", "Purchase failed: " + DesktopPurchaseService::NotAvailable + ".", [] {});
}

}  // namespace Tarvo
