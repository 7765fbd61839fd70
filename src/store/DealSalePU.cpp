/*
 * Runs the deal offer window. RefreshWindow subscribes to the deal controller and shows the
 * current period and time left; after that, ticks rewrite the countdown and period events show or
 * hide the buy button. Start pairs the two currency toggles and begins the connectivity check,
 * while the click handlers pass purchases on to StorePurchase.
 */
#include "store/DealSalePU.h"

#include "platform/system/Format.h"
#include "store/ConnectivityCheck.h"
#include "store/DealSaleController.h"
#include "store/ShopThingDataReal.h"
#include "store/StorePurchase.h"

namespace Tarvo {

TARVO_COMPONENT(DealSalePU);

void DealSalePU::Start() {
    currency_.Pair(Money.get(), Eth.get());
    StartRoutine(CheckConnection());
}

void DealSalePU::Buy_Click() {
    DealSaleController* deal = DealSaleController::Instance();
    // The period is tested again at the click, so one that arrives after the deal has ended starts
    // no purchase.
    if (!IsOpenForInput() || !deal || !deal->IsDealTime()) return;
    if (const ShopThingDataReal* product = deal->GetIAP()) StorePurchase::Buy(product->kProductID, false);
}

void DealSalePU::EthTransfer_Click() {
    if (IsOpenForInput()) StorePurchase::Buy("", true);
}

Routine DealSalePU::CheckConnection() {
    const bool failed = co_await ConnectivityCheck::Failed();
    // Set both ways, so a successful check also hides a warning that the scene left visible.
    if (GameObject* warning = InternetConnectionError.get()) warning->SetActive(failed);
}

void DealSalePU::Update() {
    if (EthTransferButt) EthTransferButt->interactable = true;
    // Both panels are derived from the toggles every frame, so a change made by code shows just as
    // a click does.
    if (Etherium && Eth) Etherium->SetActive(Eth->isOn);
    if (Monetisation && Money) Monetisation->SetActive(Money->isOn);
}

void DealSalePU::ShowDeal(bool on) {
    if (thingBuyButton) thingBuyButton->gameObject().SetActive(on);
    if (!on) SetTextString(dealTimeText.get(), Format::Countdown(0, 0, 0));
}

void DealSalePU::RefreshWindow() {
    if (DealSaleController* deal = DealSaleController::Instance()) {
        tick_ = deal->WorkingDealTickRestDaysHourMinSecEvent.Subscribe([this](int, int h, int m, float s) {
            SetTextString(dealTimeText.get(), Format::Countdown(h, m, static_cast<int>(s)));
        });
        end_ = deal->WorkingDealTimePassedEvent.Subscribe([this](double, double) { ShowDeal(false); });
        workingStart_ = deal->WorkingDealStartEvent.Subscribe([this] { ShowDeal(true); });
        pausedStart_ = deal->PausedDealStartEvent.Subscribe([this] { ShowDeal(false); });
        // From the first frame, not only from the next tick: the period and time left as they are now.
        ShowDeal(deal->IsDealTime());
        if (deal->IsDealTime())
            SetTextString(dealTimeText.get(),
                          Format::Countdown(deal->RestHours(), static_cast<int>(deal->RestMinutes()),
                                            static_cast<int>(deal->RestSeconds())));
    } else {
        // Without a controller there is no deal to sell: no button, and a countdown of zero.
        ShowDeal(false);
    }
    PopUpsController::RefreshWindow();
}

void DealSalePU::OnDestroy() {
    tick_.Reset();
    end_.Reset();
    workingStart_.Reset();
    pausedStart_.Reset();
}

}  // namespace Tarvo
