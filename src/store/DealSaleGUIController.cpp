/*
 * Keeps the deal button and its countdown in step with the deal sale controller. Start launches a
 * routine that waits for the controller, subscribes to its ticks and period changes, and then
 * copies the current state once, so the button is right before the next event arrives. From there
 * the events alone drive it, until OnDestroy drops the subscriptions.
 */
#include "store/DealSaleGUIController.h"

#include "platform/system/Format.h"
#include "store/DealSaleController.h"

namespace Tarvo {

TARVO_COMPONENT(DealSaleGUIController);

void DealSaleGUIController::Start() { StartRoutine(Follow()); }

void DealSaleGUIController::ShowButton(bool on) {
    if (dealTimeButton) dealTimeButton->gameObject().SetActive(on);
    if (!on && dealTimeText) dealTimeText->text = Format::Countdown(0, 0, 0);
}

// The controller decides the period on its first frame; this waits for it, then for that frame's end.
Routine DealSaleGUIController::Follow() {
    while (!DealSaleController::Instance()) co_await WaitFrame();
    co_await WaitEndOfFrame();
    DealSaleController* deal = DealSaleController::Instance();
    // Looked up again after the wait, because the controller may have gone before the frame ended.
    if (!deal) co_return;
    tick_ = deal->WorkingDealTickRestDaysHourMinSecEvent.Subscribe([this](int, int h, int m, float s) {
        if (dealTimeText) dealTimeText->text = Format::Countdown(h, m, static_cast<int>(s));
    });
    end_ = deal->WorkingDealTimePassedEvent.Subscribe([this](double, double) { ShowButton(false); });
    workingStart_ = deal->WorkingDealStartEvent.Subscribe([this] { ShowButton(true); });
    pausedStart_ = deal->PausedDealStartEvent.Subscribe([this] { ShowButton(false); });
    ShowButton(deal->IsDealTime());
    if (deal->IsDealTime() && dealTimeText)
        dealTimeText->text = Format::Countdown(deal->RestHours(), static_cast<int>(deal->RestMinutes()),
                                               static_cast<int>(deal->RestSeconds()));
}

// The handlers capture this, so they must be dropped before the component goes.
void DealSaleGUIController::OnDestroy() {
    tick_.Reset();
    end_.Reset();
    workingStart_.Reset();
    pausedStart_.Reset();
}

}  // namespace Tarvo
