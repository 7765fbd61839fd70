#pragma once
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Fields.h"
#include "store/OrderIAP.h"
#include "timers/GlobalTimer.h"
#include "timers/TimeSpanHolder.h"

namespace Tarvo {

class ShopThingDataReal;

// The deal sale's rhythm: a working period with one deal product on offer, then a paused one, for ever.
// Both are stored timers, so the rhythm carries on across restarts.
class DealSaleController : public Component {
public:
    TimeSpanHolder workingTimeSpan;
    TimeSpanHolder pausedTimeSpan;
    OrderIAP IAP = OrderIAP::RANDOM;
    bool debug = false;
    std::string dealWorkingTimerName = "dealWorking_Timer";
    std::string dealPausedTimerName = "dealPaused_Timer";
    std::string dealIAPsaveKey = "dealiapkey";

    static void Fields(FieldList<DealSaleController>& f);
    static DealSaleController* Instance();

    bool IsWork() const { return isWork_; }
    bool IsDealTime() const { return isDealTime_; }
    int RestDays() const { return restDays_; }
    int RestHours() const { return restHours_; }
    float RestMinutes() const { return restMinutes_; }
    float RestSeconds() const { return restSeconds_; }

    Event<int, int, int, float> WorkingDealTickRestDaysHourMinSecEvent;
    Event<int, int, int, float> PausedDealTickRestDaysHourMinSecEvent;
    Event<double, double> WorkingDealTimePassedEvent;
    Event<double, double> PausedDealTimePassedEvent;
    Event<> WorkingDealStartEvent;
    Event<> PausedDealStartEvent;

    // The current deal product, or none without a store or deal products.
    ShopThingDataReal* GetIAP() const;
    void ResetData();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetIAP();
    void StartWorking(bool fresh);
    void StartPaused(bool fresh);
    void Run(bool working, bool fresh);

    std::unique_ptr<GlobalTimer> gTimer;
    std::unique_ptr<GlobalTimer> retired_;
    Subscription tick_, end_;
    bool isWork_ = false;
    bool isDealTime_ = false;
    int restDays_ = 0, restHours_ = 0;
    float restMinutes_ = 0, restSeconds_ = 0;
};

}  // namespace Tarvo
