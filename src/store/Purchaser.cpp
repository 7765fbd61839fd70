/*
 * Wires each usable product's click event to a purchase by id and completes that purchase on the
 * spot: the product's own event is raised first, then PurchaseEvents shows the good or failed
 * message. Awake claims the shared instance before Start wires the lists. Wiring and lookup by id
 * both pass over holes and products with an empty id.
 */
#include "store/Purchaser.h"

#include "platform/engine/Singleton.h"
#include "store/PurchaseEvents.h"

namespace Tarvo {

TARVO_COMPONENT(Purchaser);

Purchaser* Purchaser::Instance() { return Singleton<Purchaser>::Instance(); }

void Purchaser::Awake() { Singleton<Purchaser>::Claim(*this); }
void Purchaser::OnDestroy() { Singleton<Purchaser>::Release(*this); }
void Purchaser::Start() {
    // A copy that does not hold the claim leaves its products unwired.
    if (Instance() == this) InitializePurchasing();
}

PurchaseEvents* Purchaser::PEvent() const { return GetComponent<PurchaseEvents>(); }

// Wiring again replaces this store's listeners; a button's designer-bound calls stay.
void Purchaser::InitializePurchasing() {
    wired_.clear();
    for (auto* list : {&consumable, &nonConsumable, &subscriptions})
        for (auto& product : *list) {
            if (!product || product->kProductID.empty()) continue;
            product->clickEvent.RemoveAllListeners();
            // The id is captured by value and looked up again on each click, so the listener holds
            // no pointer into the lists.
            wired_.push_back(
                product->clickEvent.AddListener([this, id = product->kProductID] { BuyProductID(id); }));
        }
}

ShopThingDataReal* Purchaser::GetProductById(std::string_view id) {
    // With duplicate ids the first match wins. The pointer aims into the list's own storage, so
    // don't keep it across a change to that list.
    for (auto* list : {&consumable, &nonConsumable, &subscriptions})
        for (auto& product : *list)
            if (product && !product->kProductID.empty() && product->kProductID == id) return &*product;
    return nullptr;
}

std::vector<ShopThingDataReal*> Purchaser::ProductsOfType(RealShopType type) {
    std::vector<ShopThingDataReal*> found;
    for (auto* list : {&consumable, &nonConsumable, &subscriptions})
        for (auto& product : *list)
            if (product && product->shopType == type) found.push_back(&*product);
    return found;
}

void Purchaser::BuyProductID(const std::string& productId) {
    auto* product = GetProductById(productId);
    if (product) {
        const std::string name = product->name;  // the event may rewire the catalogue
        product->PurchaseEvent.Invoke();
        if (auto* events = PEvent()) events->GoodPurchaseMessage(productId, name);
        return;
    }
    if (auto* events = PEvent()) events->FailedPurchaseMessage(productId, "");
}

}  // namespace Tarvo
