#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "store/ShopThingDataReal.h"

namespace Tarvo {

class PurchaseEvents;

// The in-game catalogue: a product's button completes its purchase at once, with no payment behind it.
// Entries may be missing (empty optionals), as designer lists may hold holes.
class Purchaser : public Component {
public:
    std::vector<std::optional<ShopThingDataReal>> consumable;
    std::vector<std::optional<ShopThingDataReal>> nonConsumable;
    std::vector<std::optional<ShopThingDataReal>> subscriptions;

    static void Fields(FieldList<Purchaser>& f) {
        f("consumable", &Purchaser::consumable)("nonConsumable", &Purchaser::nonConsumable)(
            "subscriptions", &Purchaser::subscriptions);
    }
    static void Methods(MethodList<Purchaser>& m) { m("BuyProductID", &Purchaser::BuyProductID); }
    static Purchaser* Instance();

    PurchaseEvents* PEvent() const;

    void InitializePurchasing();
    void BuyProductID(const std::string& productId);
    // Ordinal match; consumable before nonConsumable before subscriptions.
    ShopThingDataReal* GetProductById(std::string_view id);
    // Every product of that type, in list order.
    std::vector<ShopThingDataReal*> ProductsOfType(RealShopType type);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    std::vector<Subscription> wired_;
};

}  // namespace Tarvo
