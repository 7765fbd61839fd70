/*
 * Holds the game's current payment service and falls back to a desktop one, whose Buy reports the
 * failure before it returns.
 */
#include "store/DesktopPurchaseService.h"

namespace Tarvo {

void DesktopPurchaseService::Buy(const std::string& productId, Completed, Failed failed) {
    if (failed) failed(productId, NotAvailable);
}

namespace {
// Not owned, so a service must be replaced or unset before it is destroyed.
IPurchaseService* currentPurchaseService = nullptr;
}  // namespace

IPurchaseService& PurchaseService() {
    static DesktopPurchaseService desktop;
    return currentPurchaseService ? *currentPurchaseService : desktop;
}

void SetPurchaseService(IPurchaseService* service) { currentPurchaseService = service; }

}  // namespace Tarvo
