#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Task.h"
#include "store/IPurchaseService.h"
#include "store/StoreConfig.h"

namespace Tarvo {

// The development store (tools/devstore) as the game's payment service. A purchase opens the store's
// checkout page in the system browser, where the player pays or cancels; the game then asks the store for
// the outcome and takes a paid one only with a receipt signed by the configured signer that names this
// very purchase and product. Anything else is a failure, and nothing is credited for it.
class DevStorePurchaseService final : public IPurchaseService {
public:
    explicit DevStorePurchaseService(StoreConfig config);
    ~DevStorePurchaseService() override;

    // Seconds between two questions about a checkout that is still open.
    static inline double pollSeconds = 0.5;

    std::vector<PurchaseProduct> Products() override { return {}; }
    void Buy(const std::string& productId, Completed completed, Failed failed) override;
    void Redeliver(Completed completed) override;
    void Acknowledge(const std::string& transactionId) override;

    // Requests to the store still running (a checkout counts until its outcome is known).
    std::size_t Pending() const;

    // What a receipt text says, when `signature` over it (an EIP-191 personal signature) is the signer's;
    // nothing for a receipt that is malformed, not the store's, or signed by anyone else.
    static std::optional<CompletedPurchase> Verify(const std::string& receipt, const std::string& signature,
                                                   const std::string& signer);

private:
    struct State;
    static Task<void> Checkout(std::shared_ptr<State> state, std::string productId, Completed completed,
                               Failed failed);
    static Task<void> Unfinished(std::shared_ptr<State> state, Completed completed);
    std::shared_ptr<State> state_;
};

}  // namespace Tarvo
