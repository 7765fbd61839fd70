#pragma once
#include <functional>

#include "platform/engine/Core.h"
#include "tween/EaseAnim.h"

namespace TarvoFW {

using namespace Tarvo;

class WheelController;

// Creates a wheel from its template, grows it in, may spin it at once, and closes it again. It never pays:
// its owner listens to SpinResultEvent. Every delayed step holds the wheel it was started for, so a new
// wheel created meanwhile is never spun or closed by an old one's timer, and a wheel closes once.
// A wheel that owes a result (auto-started, turning, or marked by Owe) reports it exactly once however it
// goes: closed, replaced, or taken by a scene change; the turn then ends at once on the drawn sector.
//     instantiator.Create(true);   // spins 0.5 s later
//     instantiator.SpinResultEvent.Subscribe([](int coins, bool) { ... });
class FortuneWheelInstantiator : public Component {
public:
    Template fortuneWheelPrefab;
    EaseAnim ease = EaseAnim::EaseOutBack;
    bool autoClose = false;
    float autoCloseTime = 5;

    Event<int, bool> SpinResultEvent;
    Event<WheelController&> CreateEvent;
    Event<> CloseEvent;

    static constexpr float GrowTime = 0.25f;
    static constexpr float AutoStartDelay = 0.5f;

    static void Fields(FieldList<FortuneWheelInstantiator>& f) {
        f("fortuneWheelPrefab", &FortuneWheelInstantiator::fortuneWheelPrefab)(
            "ease", &FortuneWheelInstantiator::ease)("autoClose", &FortuneWheelInstantiator::autoClose)(
            "autoCloseTime", &FortuneWheelInstantiator::autoCloseTime);
    }
    static void Methods(MethodList<FortuneWheelInstantiator>& m) {
        m("Close", static_cast<void (FortuneWheelInstantiator::*)()>(&FortuneWheelInstantiator::Close))(
            "ForceClose", &FortuneWheelInstantiator::ForceClose)("Create", &FortuneWheelInstantiator::Create);
    }

    WheelController* MiniGame() const { return miniGame_.get(); }
    bool Closing() const { return closing_; }

    void Create(bool autoStart);
    void Close();
    void Close(float delay, std::function<void()> completeCallBack);
    void ForceClose();
    // The live wheel's result is owed even before its turn begins (a bonus a player spins by hand).
    void Owe() { owed_ = miniGame_ != nullptr; }
    // Reports the live wheel's owed result now, when it has not been reported yet.
    void SettleNow();

    void Awake() override;
    void OnDestroy() override { SettleNow(); }

private:
    Routine AutoStart(Ref<WheelController> wheel);
    Routine CloseAfter(Ref<WheelController> wheel, float delay, std::function<void()> completeCallBack);
    void Shrink(Ref<WheelController> wheel, std::function<void()> completeCallBack);
    void Finish(int generation, const std::function<void()>& completeCallBack);

    Ref<WheelController> miniGame_;
    Subscription result_;
    Subscription unloading_;
    bool owed_ = false;      // the live wheel must report a result
    bool settling_ = false;  // reporting one in SettleNow: no close of its own
    RoutineHandle autoStart_;
    RoutineHandle closeRoutine_;
    std::function<void()> closeCallBack_;
    bool closing_ = false;
    bool shrinking_ = false;
    int generation_ = 0;
};

}  // namespace TarvoFW
