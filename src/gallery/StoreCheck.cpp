/*
 * Opens at most one window at start, then rebuilds a status line every frame from the deal and
 * player singletons, either of which may be absent. The label gets the text each frame, the log
 * only when a shorter key differs from the last one kept.
 */
#include "gallery/StoreCheck.h"

#include <cstdlib>

#include "platform/system/Format.h"
#include "platform/system/Log.h"
#include "player/SlotPlayer.h"
#include "store/DealSaleController.h"
#include "store/ShopThingDataReal.h"

namespace Tarvo {

TARVO_COMPONENT(StoreCheck);

void StoreCheck::Start() {
    // TARVO_STORE_OPEN picks the window for a screenshot run without changing the scene.
    const char* pick = std::getenv("TARVO_STORE_OPEN");
    // The variable wins whenever it is set, even if it names neither window, and then nothing
    // opens.
    const std::string open = pick ? pick : openAtStart;
    if (open == "shop") OpenShop_Click();
    if (open == "deal") OpenDeal_Click();
}

void StoreCheck::OpenShop_Click() {
    if (gui) gui->ShowPopUpOnce(shopWindow);
}

void StoreCheck::OpenDeal_Click() {
    if (gui) gui->ShowPopUpOnce(dealWindow);
}

void StoreCheck::Update() {
    const DealSaleController* deal = DealSaleController::Instance();
    const SlotPlayer* player = SlotPlayer::Instance();
    std::string line = "Deal: ";
    if (!deal) {
        line += "none";
    } else {
        const ShopThingDataReal* offer = deal->GetIAP();
        // Days are folded into the hours: 2 days and 3 hours are passed as 51 hours.
        line +=
            std::string(deal->IsDealTime() ? "on" : "paused") + " for " +
            Format::Countdown(deal->RestDays() * 24 + deal->RestHours(),
                              static_cast<int>(deal->RestMinutes()), static_cast<int>(deal->RestSeconds())) +
            (offer ? ", offer " + offer->kProductID : std::string());
    }
    line += "      balance " + Format::Coins(player ? player->Coins() : 0);
    if (status) status->text = line;
    // The countdown is left out of the key, as its ticking would otherwise log a new line each
    // time.
    const std::string key =
        (deal && deal->IsDealTime() ? "on/" : "off/") + std::to_string(player ? player->Coins() : 0);
    if (key != shown_) {
        shown_ = key;
        Log::Write("store check: " + line);
    }
}

}  // namespace Tarvo
