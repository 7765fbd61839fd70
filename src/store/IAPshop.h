#pragma once
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "store/IPurchaseService.h"

namespace Tarvo {

class SlotPlayer;

// Credits the coin packs the platform's payment service sells. Each payment is credited once: the coins
// and the payment's "credited" mark are written in one preference transaction, so a receipt delivered
// again, or handed out again after a kill, adds nothing.
class IAPshop : public Component {
public:
    std::string Gold5000 = "500gold";
    std::string Gold11000 = "11000gold";
    std::string Gold27000 = "27000gold";
    std::string Gold110000 = "110000gold";
    std::string DealGold110000 = "110000dealgold";
    std::string creditedKeyPrefix = "tv_iap_credited_";

    static void Fields(FieldList<IAPshop>& f);
    static void Methods(MethodList<IAPshop>& m) { m("Buy", &IAPshop::Buy); }

    // The scene's shop, for the windows' buy buttons.
    static IAPshop* Instance();
    SlotPlayer* MPlayer() const;

    // The coins a product id buys; 0 for an id of none of the five packs.
    int CoinsFor(const std::string& productId) const;
    // Buys through the payment service; a failure shows the reason.
    void Buy(const std::string& productId);
    // True when this call credited the coins.
    bool OnPurchaseComplete(const CompletedPurchase& purchase);
    void OnPurchaseFailed(const std::string& productId, const std::string& reason);

    // Payments made while the game was not running to credit them.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Tarvo
