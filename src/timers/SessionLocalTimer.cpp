#include "timers/SessionLocalTimer.h"

#include <algorithm>

#include "platform/engine/Singleton.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/system/Log.h"
#include "timers/ShortNumber.h"

namespace Tarvo {

TARVO_COMPONENT(SessionLocalTimer);

namespace {
std::string Parts(const char* what, int d, int h, int m, float s) {
    return std::string(what) + " days: " + std::to_string(d) + " ;hours: " + std::to_string(h) +
           " ;minutes: " + std::to_string(m) + " ;seconds: " + ShortNumber(s);
}
}  // namespace

void SessionLocalTimer::Fields(FieldList<SessionLocalTimer>& f) {
    f("seconds", &SessionLocalTimer::seconds)("autoRestart", &SessionLocalTimer::autoRestart)(
        "autoStart", &SessionLocalTimer::autoStart)("dontDestroy", &SessionLocalTimer::dontDestroy)(
        "singleTon", &SessionLocalTimer::singleTon)("debugTime", &SessionLocalTimer::debugTime)(
        "TimePassedEvent", &SessionLocalTimer::TimePassedEvent);
}

SessionLocalTimer* SessionLocalTimer::Instance() { return Singleton<SessionLocalTimer>::Instance(); }

// NaN becomes 0 as well: the comparison inside std::max fails and the first argument is returned.
void SessionLocalTimer::OnValidate() { seconds = std::max(0.0f, seconds); }

void SessionLocalTimer::Awake() {
    if (singleTon) {
        if (!Singleton<SessionLocalTimer>::Claim(*this, &SessionLocalTimer::TakeOver)) return;
    } else {
        Singleton<SessionLocalTimer>::Set(this);
    }
    if (dontDestroy) DontDestroyOnLoad(gameObject());
    sT = std::make_unique<SessionTimer>(seconds);
    passedSeconds_ = sT->TickPassedFullSecondsEvent.Subscribe([this](float s) {
        if (debugTime) Log::Write("Passed full seconds: " + ShortNumber(s));
        TickPassedFullSecondsEvent.Raise(s);
    });
    restSeconds_ = sT->TickRestFullSecondsEvent.Subscribe([this](float s) {
        if (debugTime) Log::Write("Rest seconds: " + ShortNumber(s));
        TickRestFullSecondsEvent.Raise(s);
    });
    passedParts_ = sT->TickPassedDaysHourMinSecEvent.Subscribe([this](int d, int h, int m, float s) {
        if (debugTime) Log::Write(Parts("Passed", d, h, m, s));
        TickPassedDaysHourMinSecEvent.Raise(d, h, m, s);
    });
    restParts_ = sT->TickRestDaysHourMinSecEvent.Subscribe([this](int d, int h, int m, float s) {
        if (debugTime) Log::Write(Parts("Rest", d, h, m, s));
        TickRestDaysHourMinSecEvent.Raise(d, h, m, s);
    });
    passed_ = sT->TimePassedEvent.Subscribe([this] { TimePassedHandler(); });
}

void SessionLocalTimer::Start() {
    if (sT && autoStart) sT->Start();
}

void SessionLocalTimer::Update() {
    // Called while paused too, so the inner timer keeps its time base current and does not count
    // the pause on resuming.
    if (sT) sT->Update(Time::time());
}

void SessionLocalTimer::TimePassedHandler() {
    if (debugTime) Log::Write("Time full passed");
    if (autoRestart) sT->Restart();
    TimePassedEvent.Invoke();
}

void SessionLocalTimer::StartTimer() {
    if (sT) sT->Start();
}

void SessionLocalTimer::PauseTimer() {
    if (sT) sT->Pause();
}

void SessionLocalTimer::RestartTimer() {
    if (sT) sT->Restart();
}

void SessionLocalTimer::OnDestroy() {
    // The handlers capture this, so they are detached before the component goes.
    passedSeconds_.Reset();
    restSeconds_.Reset();
    passedParts_.Reset();
    restParts_.Reset();
    passed_.Reset();
    Singleton<SessionLocalTimer>::Release(*this);
}

}  // namespace Tarvo
