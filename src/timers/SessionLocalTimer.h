#pragma once
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Fields.h"
#include "platform/engine/SceneEvent.h"
#include "timers/SessionTimer.h"

namespace Tarvo {

// A designer's in-session countdown: wraps one SessionTimer, fed with the engine's game time.
class SessionLocalTimer : public Component {
public:
    float seconds = 20;
    bool autoRestart = true;
    bool autoStart = true;
    bool dontDestroy = true;
    // When on, a copy that fails to claim the instance gets no timer.
    bool singleTon = true;
    bool debugTime = true;

    static void Fields(FieldList<SessionLocalTimer>& f);
    static SessionLocalTimer* Instance();

    // Each does nothing until the timer exists.
    void StartTimer();
    void PauseTimer();
    void RestartTimer();

    // Null before Awake, and for good in a copy that lost the claim.
    std::unique_ptr<SessionTimer> sT;

    Event<float> TickPassedFullSecondsEvent;
    Event<float> TickRestFullSecondsEvent;
    Event<int, int, int, float> TickPassedDaysHourMinSecEvent;
    Event<int, int, int, float> TickRestDaysHourMinSecEvent;
    SceneEvent TimePassedEvent;  // designer-bound

    // A copy in a newly loaded scene hands over the calls its designer bound there.
    void TakeOver(SessionLocalTimer& copy) { TimePassedEvent = copy.TimePassedEvent; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnValidate() override;
    void OnDestroy() override;

private:
    void TimePassedHandler();

    // Declared after sT, so they are destroyed before the timer they listen to.
    Subscription passedSeconds_, restSeconds_, passedParts_, restParts_, passed_;
};

}  // namespace Tarvo
