#pragma once
#include "store/IPurchaseService.h"

namespace Tarvo {

// The desktop has no payment service: every purchase fails, so nothing is ever credited for free.
class DesktopPurchaseService final : public IPurchaseService {
public:
    static inline const std::string NotAvailable = "not available on this platform";
    std::vector<PurchaseProduct> Products() override { return {}; }
    void Buy(const std::string& productId, Completed completed, Failed failed) override;
};

}  // namespace Tarvo
