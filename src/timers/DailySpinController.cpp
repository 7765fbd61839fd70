#include "timers/DailySpinController.h"

#include "notifications/Reminders.h"
#include "platform/engine/Singleton.h"
#include "platform/engine/World.h"
#include "platform/prefs/IPrefs.h"
#include "platform/prefs/PrefsDamage.h"
#include "platform/system/Format.h"
#include "platform/system/Log.h"
#include "player/SlotPlayer.h"
#include "screens/GuiController.h"
#include "wheel/FortuneWheelInstantiator.h"
#include "wheel/WheelController.h"

namespace Tarvo {

TARVO_COMPONENT(DailySpinController);

DailySpinController* DailySpinController::Instance() { return Singleton<DailySpinController>::Instance(); }

void DailySpinController::Debug(const std::string& line) const {
    if (debug) Log::Write(line);
}

void DailySpinController::Awake() {
    if (!Singleton<DailySpinController>::Claim(*this, &DailySpinController::TakeOver)) return;
    Log::Write("Awake: " + name());
}

void DailySpinController::TakeOver(DailySpinController& copy) {
    Cover(false);
    screenPrefab = copy.screenPrefab;
    timerText = copy.timerText;
    TimePassEvent = copy.TimePassEvent;
    fwInstantiator = copy.fwInstantiator;
    hiddenWhileOpen = copy.hiddenWhileOpen;
    hid_ = false;
    screen_ = nullptr;
    backgroundClick_.Reset();
    if (timerText) timerText->text.clear();
    ListenToWheel();
}

void DailySpinController::ListenToWheel() {
    wheelSubs_.clear();
    if (TarvoFW::FortuneWheelInstantiator* f = fwInstantiator.get()) {
        wheelSubs_.push_back(f->SpinResultEvent.Subscribe([this](int coins, bool) { OnSpinResult(coins); }));
        wheelSubs_.push_back(f->CreateEvent.Subscribe([this](TarvoFW::WheelController& w) { OnCreate(w); }));
        wheelSubs_.push_back(f->CloseEvent.Subscribe([this] { OnClose(); }));
    }
}

void DailySpinController::Start() {
    // A copy is already on its way out: it must start no timer and listen to no wheel.
    if (Instance() != this) return;
    if (timerText) timerText->text.clear();
    isWork_ = false;
    ListenToWheel();
    // A spin that came due in an earlier run and was not used is still there.
    const int mark = Prefs().GetInt(haveSpinKey, 0);
    if (std::string bad = Prefs().Damaged(haveSpinKey); !bad.empty() || (mark != 0 && mark != 1))
        PrefsDamage::Report(
            haveSpinKey, bad.empty() ? "a spin mark of " + std::to_string(mark) + " (0 or 1 belongs)" : bad,
            "no daily spin kept");
    else if (mark == 1)
        haveDailySpin_ = true;
    if (haveDailySpin_) return;
    if (!GlobalTimer::Exist(timerName)) {
        Debug("timer not exist: " + timerName);
        StartNewTimer();
        return;
    }
    Debug("start existing daily spin timer");
    gTimer_ = std::make_unique<GlobalTimer>(timerName);
    Subscribe();
    isWork_ = true;
}

void DailySpinController::StartNewTimer() {
    Debug("start new daily spin timer");
    timerSubs_.clear();
    gTimer_ = PeriodTimer::Start(timerName, hours, minutes);
    Subscribe();
    isWork_ = true;
    AddNotification();
}

void DailySpinController::Subscribe() {
    timerSubs_.clear();
    // The timer's first tick comes a second or more later, so the remaining time is worked out
    // here for the getters to report until then.
    rest_ = PeriodTimer::Left(*gTimer_);
    timerSubs_.push_back(gTimer_->TickRestDaysHourMinSecEvent.Subscribe(
        [this](int d, int h, int m, float s) { OnTick(d, h, m, s); }));
    timerSubs_.push_back(gTimer_->TimePassedEvent.Subscribe([this](double, double) { OnTimePassed(); }));
}

void DailySpinController::Update() {
    if (isWork_ && gTimer_) gTimer_->Update();
}

bool DailySpinController::WheelOpen() const { return fwInstantiator && fwInstantiator->MiniGame(); }

void DailySpinController::OnTick(int d, int h, int m, float s) {
    rest_ = {static_cast<float>(d), static_cast<float>(h), static_cast<float>(m), s};
    if (timerText && WheelOpen()) timerText->text = Format::Countdown(h, m, static_cast<int>(s));
}

void DailySpinController::OnTimePassed() {
    isWork_ = false;
    if (timerText) timerText->text.clear();
    haveDailySpin_ = true;
    Prefs().SetInt(haveSpinKey, 1);
    Log::Write("time passed daily spin");
    if (WheelOpen()) {
        Log::Write("time passed daily spin - > start mini game");
        fwInstantiator->MiniGame()->SetBlocked(false, false);
    }
    Debug("daily spin timer time passed, have daily spin");
    TimePassEvent.Invoke();
}

void DailySpinController::OnCreate(TarvoFW::WheelController& wheel) {
    // A wheel that replaced an open one keeps its backdrop: a second would stay open for ever.
    if (screenPrefab.valid() && (!screen_ || screen_->close)) {
        if (auto* gui = World::Current().FindObjectOfType<GuiController>()) {
            // The backdrop closed any way (Escape, the back key) takes the wheel with it.
            Ref<TarvoFW::FortuneWheelInstantiator> instantiator = fwInstantiator;
            screen_ = gui->ShowPopUp(screenPrefab, nullptr, [instantiator] {
                if (instantiator && instantiator->MiniGame()) instantiator->ForceClose();
            });
        }
    }
    wheel.SetBlocked(!haveDailySpin_, false);
}

void DailySpinController::OnSpinResult(int coins) {
    // Only a spin that was available pays; the wheel's own blocking should never let another through.
    if (!haveDailySpin_) return;
    SlotPlayer* player = SlotPlayer::Instance();
    if (!player) return;
    PrefsBatch used;
    used.SetInt(haveSpinKey, 0);
    const CreditResult r = player->Credit(coins, used);
    if (r.status != CreditResult::Credited) {
        // Still available: the wheel may be spun again for it.
        Log::Write("daily spin: " + std::to_string(coins) + " not paid now, the spin stays available");
        if (WheelOpen()) fwInstantiator->MiniGame()->SetBlocked(false, false);
        return;
    }
    Prefs().SetInt(haveSpinKey, 0);  // an account that keeps no coins stored nothing of the batch
    haveDailySpin_ = false;
    StartNewTimer();
    // The background stays a way out: a paid wheel must always be dismissible.
    if (WheelOpen()) fwInstantiator->MiniGame()->SetBlocked(true, false);
}

// hid_ records whether this controller hid the canvas. Repeated calls do nothing, and closing does
// not activate a canvas that was not hidden from here.
void DailySpinController::Cover(bool wheelShown) {
    GameObject* go = hiddenWhileOpen.get();
    if (!go || hid_ == wheelShown) return;
    hid_ = wheelShown;
    if (!go->DestroyRequested()) go->SetActive(!wheelShown);
}

void DailySpinController::OnClose() {
    Cover(false);
    if (screen_ && !screen_->close) screen_->CloseWindow();
    screen_ = nullptr;
    backgroundClick_.Reset();
    if (timerText) timerText->text.clear();
}

void DailySpinController::OpenSpinGame() {
    TarvoFW::FortuneWheelInstantiator* f = fwInstantiator.get();
    if (!f) return;
    f->Create(false);
    // The previous listener belongs to an earlier opening. It is dropped before the checks below,
    // so it goes even when there is no wheel or no background button.
    backgroundClick_.Reset();
    TarvoFW::WheelController* wheel = f->MiniGame();
    if (!wheel) return;
    Cover(true);
    if (!wheel->BackGroundButton()) return;
    // The listener holds a Ref and tests it at the click, since the instantiator may be gone by
    // then.
    Ref<TarvoFW::FortuneWheelInstantiator> instantiator = f;
    backgroundClick_ = wheel->BackGroundButton()->clickEvent.AddListener([instantiator] {
        if (instantiator) instantiator->ForceClose();
    });
}

void DailySpinController::CloseSpinGame() {
    if (fwInstantiator) fwInstantiator->Close();
}

// Forgets the stored period but leaves haveDailySpin_ alone. No new period starts here: that
// happens in the next Start that finds neither spin nor timer, or after a paid spin.
void DailySpinController::ResetData() {
    // The old timer is no longer driven, so its ticks cannot write its keys back.
    timerSubs_.clear();
    gTimer_.reset();
    isWork_ = false;
    GlobalTimer::RemoveTimerPrefs(timerName);
}

void DailySpinController::AddNotification() { Reminders::Schedule(Reminders::DailySpin()); }

void DailySpinController::OnDestroy() {
    // Brings the canvas back if this controller goes while the wheel is still open.
    Cover(false);
    Singleton<DailySpinController>::Release(*this);
}

}  // namespace Tarvo
