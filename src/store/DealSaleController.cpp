/*
 * Alternates a deal period with a pause, each driven by a stored GlobalTimer. Start picks up the
 * stored period or begins a fresh deal; Run builds the timer, wires its events and publishes the
 * time left; when the timer ends, its handler calls Run again for the other period. Update must
 * run each frame, as it both drives the timer and frees the one before. The product on offer is
 * kept in the prefs as an index, chosen anew at the start of a fresh deal.
 */
#include "store/DealSaleController.h"

#include <algorithm>

#include "platform/engine/Singleton.h"
#include "platform/prefs/IPrefs.h"
#include "platform/system/Log.h"
#include "platform/system/Random.h"
#include "platform/system/WallClock.h"
#include "store/Purchaser.h"

namespace Tarvo {

TARVO_COMPONENT(DealSaleController);

void DealSaleController::Fields(FieldList<DealSaleController>& f) {
    f("workingTimeSpan", &DealSaleController::workingTimeSpan)(
        "pausedTimeSpan", &DealSaleController::pausedTimeSpan)("IAP", &DealSaleController::IAP)(
        "debug", &DealSaleController::debug)("dealWorkingTimerName",
                                             &DealSaleController::dealWorkingTimerName)(
        "dealPausedTimerName", &DealSaleController::dealPausedTimerName)("dealIAPsaveKey",
                                                                         &DealSaleController::dealIAPsaveKey);
}

DealSaleController* DealSaleController::Instance() { return Singleton<DealSaleController>::Instance(); }

void DealSaleController::Awake() { Singleton<DealSaleController>::Claim(*this); }
void DealSaleController::OnDestroy() { Singleton<DealSaleController>::Release(*this); }

void DealSaleController::Start() {
    // Only the instance that holds the singleton may touch the stored timers.
    if (Instance() != this) return;
    const bool working = GlobalTimer::Exist(dealWorkingTimerName);
    const bool paused = GlobalTimer::Exist(dealPausedTimerName);
    if (working && paused) {
        GlobalTimer::RemoveTimerPrefs(dealWorkingTimerName);
        GlobalTimer::RemoveTimerPrefs(dealPausedTimerName);
    }
    // True for neither stored and for both, since the flags keep their values after the removal
    // above: either way a fresh deal begins. A resumed period skips SetIAP, so a restart does not
    // change the product.
    if (working == paused) {
        isDealTime_ = true;
        SetIAP();
        Run(true, true);
    } else {
        isDealTime_ = working;
        Run(working, false);
    }
}

void DealSaleController::Update() {
    retired_.reset();
    if (isWork_ && gTimer) gTimer->Update();
}

void DealSaleController::Run(bool working, bool fresh) {
    const std::string& name = working ? dealWorkingTimerName : dealPausedTimerName;
    std::unique_ptr<GlobalTimer> next;
    if (debug) Log::Write((fresh ? "start new timer: " : "start existing timer: ") + name);
    if (fresh) {
        const auto& span = working ? workingTimeSpan : pausedTimeSpan;
        next =
            std::make_unique<GlobalTimer>(name, static_cast<float>(span.days), static_cast<float>(span.hours),
                                          static_cast<float>(span.minutes), static_cast<float>(span.seconds));
    } else {
        next = std::make_unique<GlobalTimer>(name);
    }
    // This may run inside the ending timer's own event: it is kept until the next frame.
    retired_ = std::move(gTimer);
    gTimer = std::move(next);
    auto& tickEvent =
        working ? WorkingDealTickRestDaysHourMinSecEvent : PausedDealTickRestDaysHourMinSecEvent;
    // tickEvent refers to a member event, not to a local, so the captured reference stays good
    // after Run returns.
    tick_ = gTimer->TickRestDaysHourMinSecEvent.Subscribe([this, &tickEvent](int d, int h, int m, float s) {
        restDays_ = d, restHours_ = h, restMinutes_ = static_cast<float>(m), restSeconds_ = s;
        tickEvent.Raise(d, h, m, s);
    });
    end_ = gTimer->TimePassedEvent.Subscribe([this, working](double length, double passed) {
        // The finished timer is not driven again; Run sets the flag once the next one is ready.
        isWork_ = false;
        if (working) {
            if (debug) Log::Write("working deal time passed");
            // Raised before isDealTime_ changes, so listeners still see the period that ended,
            // while the start event from Run sees the new one.
            WorkingDealTimePassedEvent.Raise(length, passed);
            isDealTime_ = false;
            StartPaused(true);
        } else {
            if (debug) Log::Write("stop deal time passed");
            PausedDealTimePassedEvent.Raise(length, passed);
            isDealTime_ = true;
            SetIAP();
            StartWorking(true);
        }
    });
    // What is left is known now, not only from the first tick a second later: a window opened at once shows
    // it.
    TimeSpan left = GlobalTimer::RoundedToSecond(gTimer->endDT - WallClock().Now());
    // An end already in the past would give negative parts; it shows as zero.
    if (left.Ticks() < 0) left = TimeSpan();
    restDays_ = left.Days(), restHours_ = left.Hours(), restMinutes_ = static_cast<float>(left.Minutes());
    restSeconds_ = static_cast<float>(left.Seconds());
    (working ? WorkingDealStartEvent : PausedDealStartEvent).Raise();
    isWork_ = true;
}

void DealSaleController::StartWorking(bool fresh) { Run(true, fresh); }
void DealSaleController::StartPaused(bool fresh) { Run(false, fresh); }

void DealSaleController::SetIAP() {
    int i = Prefs().GetInt(dealIAPsaveKey, 0);
    auto* store = Purchaser::Instance();
    if (!store) return;
    const auto deals = store->ProductsOfType(RealShopType::DealCoins);
    const int count = static_cast<int>(deals.size());
    if (debug) Log::Write("deal sale products count: " + std::to_string(count));
    // Nothing to choose from: the stored choice stays for when products come back.
    if (count == 0) return;
    // The list may be shorter than when the index was stored. In turn order with three deals, 1
    // goes to 2 and 2 goes to 0; a stored 5 is first clamped to 2, then goes to 0.
    i = std::clamp(i, 0, count - 1);
    i = IAP == OrderIAP::RANDOM ? Random().Range(0, count) : (i + 1) % count;
    Prefs().SetInt(dealIAPsaveKey, i);
}

ShopThingDataReal* DealSaleController::GetIAP() const {
    auto* store = Purchaser::Instance();
    if (!store) return nullptr;
    const auto deals = store->ProductsOfType(RealShopType::DealCoins);
    if (deals.empty()) return nullptr;
    // Clamped for reading only: a stored 4 with two deals gives the second one, and the prefs keep
    // the 4.
    const int i = std::clamp(Prefs().GetInt(dealIAPsaveKey, 0), 0, static_cast<int>(deals.size()) - 1);
    return deals[static_cast<std::size_t>(i)];
}

// The running timer stops too: driven on, it would write its keys back.
void DealSaleController::ResetData() {
    isDealTime_ = true;
    isWork_ = false;
    tick_.Reset();
    end_.Reset();
    retired_ = std::move(gTimer);
    Prefs().DeleteKey(dealIAPsaveKey);
    GlobalTimer::RemoveTimerPrefs(dealWorkingTimerName);
    GlobalTimer::RemoveTimerPrefs(dealPausedTimerName);
}

}  // namespace Tarvo
