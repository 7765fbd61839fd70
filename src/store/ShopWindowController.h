#pragma once
#include <vector>

#include "platform/ui/Toggle.h"
#include "screens/PopUpsController.h"
#include "store/CurrencyToggles.h"
#include "store/RealShopType.h"
#include "store/ShopThingHelper.h"

namespace Tarvo {

// The shop window: product tiles with their prices in money or in crypto currency, as the two toggles
// choose, and a notice when the connectivity check fails.
class ShopWindowController : public PopUpsController {
public:
    Ref<Transform> ThingsParent;
    RealShopType shopType = RealShopType::Coins;
    Ref<GameObject> scrollFlag;
    std::vector<Ref<ShopThingHelper>> shopThings;
    Ref<Toggle> Money;
    Ref<Toggle> Etherium;
    Ref<GameObject> Dollar;
    Ref<GameObject> Eth;
    Ref<GameObject> InternetConnection;

    static void Fields(FieldList<ShopWindowController>& f) {
        f.Inherit<PopUpsController>()("ThingsParent", &ShopWindowController::ThingsParent)(
            "shopType", &ShopWindowController::shopType)("scrollFlag", &ShopWindowController::scrollFlag)(
            "shopThings", &ShopWindowController::shopThings)("Money", &ShopWindowController::Money)(
            "Etherium", &ShopWindowController::Etherium)("Dollar", &ShopWindowController::Dollar)(
            "Eth", &ShopWindowController::Eth)("InternetConnection",
                                               &ShopWindowController::InternetConnection);
    }
    static void Methods(MethodList<ShopWindowController>& m) {
        BindMethods(m);
        m("Buy_Click", &ShopWindowController::Buy_Click);
    }

    // A tile's buy button: the pack through the platform's payment service, in the currency chosen.
    void Buy_Click(const std::string& productId);

    void RefreshWindow() override {}
    void Start() override;
    void Update() override;

private:
    Routine CheckConnection();
    CurrencyToggles currency_;
};

}  // namespace Tarvo
