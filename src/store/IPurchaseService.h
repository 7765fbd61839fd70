#pragma once
#include <functional>
#include <string>
#include <vector>

namespace Tarvo {

// A store product as the payment service lists it.
struct PurchaseProduct {
    std::string id;
    std::string price;  // as the service shows it, in the player's money
};

// A purchase the service reports as paid: what was bought, and the service's id for that payment.
struct CompletedPurchase {
    std::string productId;
    std::string transactionId;
};

// The platform's payment service. Outcomes arrive on the main thread, once per purchase, and only for a
// payment the service has checked. A paid purchase stays the service's until the game acknowledges it, so
// one the game was killed before crediting is handed out again by Redeliver at the next start.
class IPurchaseService {
public:
    using Completed = std::function<void(const CompletedPurchase&)>;
    using Failed = std::function<void(const std::string& productId, const std::string& reason)>;

    virtual ~IPurchaseService() = default;
    virtual std::vector<PurchaseProduct> Products() = 0;
    virtual void Buy(const std::string& productId, Completed completed, Failed failed) = 0;
    // Calls `completed` (later, on the main thread) for each paid purchase not yet acknowledged.
    virtual void Redeliver(Completed /*completed*/) {}
    // The game has credited this payment; the service may forget it.
    virtual void Acknowledge(const std::string& /*transactionId*/) {}
};

// The service the game uses; until one is set, the desktop one, which sells nothing.
IPurchaseService& PurchaseService();
void SetPurchaseService(IPurchaseService* service);  // nullptr restores the desktop one

}  // namespace Tarvo
