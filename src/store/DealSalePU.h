#pragma once
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "screens/PopUpsController.h"
#include "store/CurrencyToggles.h"
#include "store/RealShopType.h"

namespace Tarvo {

// The deal offer window: the working period's countdown, the buy button while the deal is on, money or
// crypto currency as the toggles choose, and a warning when the connectivity check fails.
class DealSalePU : public PopUpsController {
public:
    RealShopType realShopType = RealShopType::DealCoins;
    Ref<Transform> parent;
    Ref<Text> timerText;
    Ref<Text> dealTimeText;
    Ref<Button> thingBuyButton;
    Ref<Toggle> Eth;
    Ref<Toggle> Money;
    Ref<GameObject> Etherium;
    Ref<GameObject> Monetisation;
    Ref<Button> EthTransferButt;
    Ref<GameObject> InternetConnectionError;

    static void Fields(FieldList<DealSalePU>& f) {
        f.Inherit<PopUpsController>()("realShopType", &DealSalePU::realShopType)(
            "parent", &DealSalePU::parent)("timerText", &DealSalePU::timerText)(
            "dealTimeText", &DealSalePU::dealTimeText)("thingBuyButton", &DealSalePU::thingBuyButton)(
            "Eth", &DealSalePU::Eth)("Money", &DealSalePU::Money)("Etherium", &DealSalePU::Etherium)(
            "Monetisation", &DealSalePU::Monetisation)("EthTransferButt", &DealSalePU::EthTransferButt)(
            "InternetConnectionError", &DealSalePU::InternetConnectionError);
    }
    static void Methods(MethodList<DealSalePU>& m) {
        BindMethods(m);
        m("Buy_Click", &DealSalePU::Buy_Click)("EthTransfer_Click", &DealSalePU::EthTransfer_Click);
    }

    // The buy button: the current deal product through the platform's payment service.
    void Buy_Click();
    void EthTransfer_Click();

    void RefreshWindow() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Routine CheckConnection();
    void ShowDeal(bool on);
    Subscription tick_, end_, workingStart_, pausedStart_;
    CurrencyToggles currency_;
};

}  // namespace Tarvo
