/*
 * Manages the life of one wheel at a time: Create replaces the current wheel with a new one that
 * grows in, Close waits and then shrinks it, and Finish destroys it and raises CloseEvent. owed_
 * records that the owner still awaits a result, and SettleNow delivers it before the wheel is
 * removed. generation_ numbers the wheels, so a late shrink callback of an earlier one is
 * recognised and dropped.
 */
#include "wheel/FortuneWheelInstantiator.h"

#include "platform/engine/World.h"
#include "tween/SimpleTween.h"
#include "wheel/WheelController.h"

namespace TarvoFW {

void FortuneWheelInstantiator::Awake() {
    // The owner pays through the account, which a scene change takes away: the result is settled first.
    unloading_ = World::Current().sceneUnloading().Subscribe([this](Scene&) { SettleNow(); });
}

void FortuneWheelInstantiator::SettleNow() {
    WheelController* wheel = miniGame_.get();
    if (!wheel || settling_ || !(owed_ || wheel->Turning())) return;
    // While this is set, the result handler still forwards the result but skips autoClose, so a
    // wheel being removed does not start another close. Nested calls return at the check above.
    settling_ = true;
    wheel->FinishNow();
    settling_ = false;
}

void FortuneWheelInstantiator::Create(bool autoStart) {
    if (!fortuneWheelPrefab.valid()) return;
    SettleNow();  // a wheel replaced before its result still reports it
    StopRoutine(autoStart_);
    StopRoutine(closeRoutine_);
    // Dropped only after SettleNow, which needs this subscription to pass the old wheel's result
    // on.
    result_.Reset();
    closing_ = shrinking_ = false;
    closeCallBack_ = nullptr;
    if (miniGame_) Destroy(&miniGame_->gameObject());
    miniGame_ = nullptr;
    owed_ = false;
    // Advanced even if no wheel gets built below, so callbacks of the earlier wheel stop matching
    // either way.
    ++generation_;

    GameObject* go = fortuneWheelPrefab.Instantiate(&transform());
    if (!go) return;
    WheelController* wheel = go->GetComponent<WheelController>();
    if (!wheel) wheel = go->GetComponentInChildren<WheelController>();
    if (!wheel) {
        Destroy(go);
        return;
    }
    go->transform().SetPosition(transform().position());
    go->transform().SetLocalScale({0, 0, 1});
    miniGame_ = wheel;
    owed_ = autoStart;
    Ref<FortuneWheelInstantiator> self = this;
    result_ = wheel->SpinResultEvent.Subscribe([self](int coins, bool isBigWin) {
        if (!self) return;
        self->owed_ = false;
        self->SpinResultEvent.Raise(coins, isBigWin);
        // A listener of SpinResultEvent may destroy this component, so self is tested again after
        // the raise.
        if (self && self->autoClose && !self->settling_) self->Close();
    });
    wheel->SetBlocked(true, true);
    Ref<WheelController> w = wheel;
    Ref<GameObject> target = go;
    SimpleTween::Value(target, 0.0f, 1.0f, GrowTime)
        .SetEase(ease)
        .SetOnUpdate([target](float v) {
            if (target) target->transform().SetLocalScale({v, v, 1});
        })
        .AddCompleteCallBack([self, w] {
            if (self && w && !self->shrinking_) self->CreateEvent.Raise(*w);
        });
    if (autoStart) autoStart_ = StartRoutine(AutoStart(w));
}

Routine FortuneWheelInstantiator::AutoStart(Ref<WheelController> wheel) {
    co_await WaitSeconds(AutoStartDelay);
    // Only the wheel this timer was set for, and only while it is still the live one.
    if (wheel && wheel == miniGame_ && !closing_) wheel->StartSpin([] {});
}

void FortuneWheelInstantiator::Close() { Close(autoCloseTime, nullptr); }

void FortuneWheelInstantiator::ForceClose() { Close(0, nullptr); }

void FortuneWheelInstantiator::Close(float delay, std::function<void()> completeCallBack) {
    if (!miniGame_) return;
    if (closing_) {
        // A close is under way: a sooner one only shortens the wait, and the wheel still closes once.
        if (shrinking_ || delay > 0) return;
        StopRoutine(closeRoutine_);
        if (completeCallBack) {
            // Both callers are served, the earlier first: Close(5, a) followed by Close(0, b)
            // stops the five-second wait, closes at once, and calls a, then b.
            auto first = std::move(closeCallBack_);
            closeCallBack_ = [first, completeCallBack] {
                if (first) first();
                completeCallBack();
            };
        }
    } else {
        closeCallBack_ = std::move(completeCallBack);
    }
    closing_ = true;
    miniGame_->SetBlocked(true, true);
    // The routine gets a copy of the callback; the member keeps its own so that a sooner close can
    // still chain onto it.
    closeRoutine_ = StartRoutine(CloseAfter(miniGame_, delay, closeCallBack_));
}

Routine FortuneWheelInstantiator::CloseAfter(Ref<WheelController> wheel, float delay,
                                             std::function<void()> completeCallBack) {
    if (delay > 0) co_await WaitSeconds(delay);
    Shrink(wheel, std::move(completeCallBack));
}

void FortuneWheelInstantiator::Shrink(Ref<WheelController> wheel, std::function<void()> completeCallBack) {
    shrinking_ = true;
    if (wheel == miniGame_) SettleNow();  // closed before its turn ended
    const int generation = generation_;
    // The wheel may have vanished during the wait; Finish still clears the state and raises
    // CloseEvent.
    if (!wheel) {
        Finish(generation, completeCallBack);
        return;
    }
    Ref<FortuneWheelInstantiator> self = this;
    Ref<GameObject> target = &wheel->gameObject();
    // The grow tween may still be running, and it writes the same scale; left alive, it would
    // fight the shrink.
    SimpleTween::ForceCancel(target);
    SimpleTween::Value(target, 1.0f, 0.0f, GrowTime)
        .SetOnUpdate([target](float v) {
            if (target) target->transform().SetLocalScale({v, v, 1});
        })
        .AddCompleteCallBack([self, generation, completeCallBack] {
            if (self) self->Finish(generation, completeCallBack);
        });
}

void FortuneWheelInstantiator::Finish(int generation, const std::function<void()>& completeCallBack) {
    // A newer wheel may have replaced this one meanwhile: that one is left alone.
    if (generation != generation_ || !closing_) return;
    SettleNow();
    if (miniGame_) Destroy(&miniGame_->gameObject());
    miniGame_ = nullptr;
    owed_ = false;
    result_.Reset();
    // State is cleared before CloseEvent and the callback run, so either may call Create and find
    // no wheel or pending close in the way.
    closing_ = shrinking_ = false;
    closeCallBack_ = nullptr;
    CloseEvent.Raise();
    if (completeCallBack) completeCallBack();
}

TARVO_COMPONENT(FortuneWheelInstantiator);

}  // namespace TarvoFW
