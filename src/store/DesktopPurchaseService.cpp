#include "store/DesktopPurchaseService.h"

namespace Tarvo {

void DesktopPurchaseService::Buy(const std::string& productId, Completed, Failed failed) {
    if (failed) failed(productId, NotAvailable);
}

namespace {
IPurchaseService* current = nullptr;
}  // namespace

IPurchaseService& PurchaseService() {
    static DesktopPurchaseService desktop;
    return current ? *current : desktop;
}

void SetPurchaseService(IPurchaseService* service) { current = service; }

}  // namespace Tarvo
