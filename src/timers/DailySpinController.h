#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Core.h"
#include "platform/ui/Text.h"
#include "timers/GlobalTimer.h"
#include "timers/PeriodTimer.h"
#include "wheel/FortuneWheelInstantiator.h"

namespace Tarvo {

class PopUpsController;

// One free turn of the fortune wheel per period. The period's timer runs until it ends; then the spin is
// available until the wheel pays, and the next period starts. The available spin is stored too
// (`haveSpinKey`), so it outlives a restart; paying clears it in the transaction that adds the coins.
//     DailySpinController::Instance()->OpenSpinGame();   // the lobby's button
class DailySpinController : public Component {
public:
    Template screenPrefab;
    Ref<Text> timerText;
    SceneEvent TimePassEvent;
    Ref<TarvoFW::FortuneWheelInstantiator> fwInstantiator;
    int hours = 24;
    int minutes = 0;
    std::string timerName = "dailySpinTimer";
    // Our own key: 1 while a free spin is available, so a restart keeps it.
    std::string haveSpinKey = "dailyspindue";
    bool debug = false;
    // Our own: a screen canvas to hide while the wheel is open. Canvases draw over the world, so a lobby's
    // canvas would cover the wheel.
    Ref<GameObject> hiddenWhileOpen;

    static void Fields(FieldList<DailySpinController>& f) {
        f("screenPrefab", &DailySpinController::screenPrefab)("timerText", &DailySpinController::timerText)(
            "TimePassEvent", &DailySpinController::TimePassEvent)(
            "fwInstantiator", &DailySpinController::fwInstantiator)("hours", &DailySpinController::hours)(
            "minutes", &DailySpinController::minutes)("timerName", &DailySpinController::timerName)(
            "debug", &DailySpinController::debug)("hiddenWhileOpen", &DailySpinController::hiddenWhileOpen)(
            "haveSpinKey", &DailySpinController::haveSpinKey);
    }
    static void Methods(MethodList<DailySpinController>& m) {
        m("OpenSpinGame", &DailySpinController::OpenSpinGame)(
            "CloseSpinGame", &DailySpinController::CloseSpinGame)("ResetData",
                                                                  &DailySpinController::ResetData);
    }

    static DailySpinController* Instance();
    static bool HaveDailySpin() { return haveDailySpin_; }
    // A new run of the game, before its stored state is read: what a fresh process starts with. Tests that
    // restart the game within one process call it.
    static void StartOfRun() { haveDailySpin_ = false; }

    bool IsWork() const { return isWork_; }
    float RestDays() const { return rest_.days; }
    float RestHours() const { return rest_.hours; }
    float RestMinutes() const { return rest_.minutes; }
    float RestSeconds() const { return rest_.seconds; }
    PopUpsController* OpenScreen() const { return screen_.get(); }

    void OpenSpinGame();
    void CloseSpinGame();
    void ResetData();
    void AddNotification();

    // A copy in a newly loaded scene hands over that scene's label, backdrop, wheel and designer calls.
    void TakeOver(DailySpinController& copy);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void StartNewTimer();
    void Subscribe();
    void ListenToWheel();
    void OnTick(int d, int h, int m, float s);
    void OnTimePassed();
    void OnCreate(TarvoFW::WheelController& wheel);
    void OnSpinResult(int coins);
    void OnClose();
    bool WheelOpen() const;
    void Cover(bool wheelShown);
    void Debug(const std::string& line) const;

    static inline bool haveDailySpin_ = false;
    std::unique_ptr<GlobalTimer> gTimer_;
    std::vector<Subscription> timerSubs_;
    std::vector<Subscription> wheelSubs_;
    Subscription backgroundClick_;
    Ref<PopUpsController> screen_;
    bool isWork_ = false;
    bool hid_ = false;
    PeriodTimer::Rest rest_{};
};

}  // namespace Tarvo
