/*
 * Starts a machine's bonus games and credits what its fortune wheels pay. ShowFortuneWheel opens
 * one wheel at a time and counts further requests in queuedWheels_; the close handler set up by
 * Listen takes the next from that count. When a scene unloads, SettleWheels settles the open wheel
 * and then the queued ones.
 */
#include "slot/events/SlotEvents.h"

#include "audio/SlotSoundController.h"
#include "platform/engine/World.h"
#include "player/SlotPlayer.h"
#include "screens/SlotGuiController.h"
#include "wheel/WheelController.h"

namespace Tarvo {

TARVO_COMPONENT(SlotEvents);

SlotPlayer* SlotEvents::MPlayer() { return SlotPlayer::Instance(); }
SlotSoundController* SlotEvents::MSound() { return SlotSoundController::Instance(); }
SlotGuiController* SlotEvents::MGUI() { return SlotGuiController::Instance(); }

void SlotEvents::AddLevelProgress(float amount) {
    if (SlotPlayer* p = MPlayer()) p->SetLevelProgress(p->LevelProgress() + amount);
    if (SlotSoundController* s = MSound()) s->PlayClip(0, s->winCoins);
}

void SlotEvents::ShowChestMiniGame() {
    SlotGuiController* gui = MGUI();
    if (!gui) return;
    chestWindow_ = gui->ShowPopUp(chestsPrefab, &gui->transform(), nullptr, nullptr);
}

void SlotEvents::Awake() {
    // Set here and released in OnDestroy, so Instance() finds this component in between.
    Singleton<SlotEvents>::Set(this);
    // Wheels still owed when the machine goes are paid while the account is there.
    unloading_ = World::Current().sceneUnloading().Subscribe([this](Scene&) { SettleWheels(); });
}

void SlotEvents::ShowFortuneWheel() {
    if (SlotSoundController* s = MSound()) s->PlayClip(0, s->bonusGame);
    TarvoFW::FortuneWheelInstantiator* inst = Instantiator.get();
    if (!inst) return;
    // Subscribed before a wheel exists, so its result and its close both find their handlers.
    Listen(*inst);
    // With three wheel requests in a row, the first creates a wheel and the others raise
    // queuedWheels_ to 2.
    if (inst->MiniGame()) {
        ++queuedWheels_;
        Log::Write("bonus: one more fortune wheel after this one");
        return;
    }
    inst->Create(autoStartMiniGame);
    TarvoFW::WheelController* wheel = inst->MiniGame();
    if (!wheel) return;
    if (!autoStartMiniGame) inst->Owe();
    wheel->SetBlocked(autoStartMiniGame, autoStartMiniGame);
    const SlotPlayer* p = MPlayer();
    Log::Write(std::string("bonus: fortune wheel ") +
               (autoStartMiniGame ? "spins by itself" : "waits for a spin") + ", balance " +
               std::to_string(p ? p->Coins() : 0));
}

void SlotEvents::Listen(TarvoFW::FortuneWheelInstantiator& inst) {
    // Every wheel request passes through here, so an active subscription to the same instantiator
    // is kept as it is.
    if (wheelResult_.Active() && subscribedTo_.get() == &inst) return;
    subscribedTo_ = &inst;
    wheelResult_ = inst.SpinResultEvent.Subscribe([](int coins, bool) {
        SlotPlayer* p = MPlayer();
        // The wheel game's prize: the machine's ledger marks the game paid in the same save.
        if (p && p->Credit(coins, {}, "", "wheel").status != CreditResult::Credited)
            Log::Write("bonus: the wheel's " + std::to_string(coins) +
                       " coins could not be stored; it stays owed");
        Log::Write("bonus: wheel paid " + std::to_string(coins) + ", balance " +
                   std::to_string(p ? p->Coins() : 0));
    });
    wheelClosed_ = inst.CloseEvent.Subscribe([this] {
        if (queuedWheels_ <= 0) return;
        // Lowered before the call, because ShowFortuneWheel raises the count again if a wheel is
        // still there.
        --queuedWheels_;
        ShowFortuneWheel();
    });
}

void SlotEvents::SettleWheels() {
    // Null until a first wheel was asked for, and then there is nothing to settle.
    TarvoFW::FortuneWheelInstantiator* inst = subscribedTo_.get();
    if (!inst) return;
    inst->SettleNow();
    // The ones still waiting are drawn now, each on a wheel of its own.
    for (; queuedWheels_ > 0; --queuedWheels_) {
        inst->Create(true);
        inst->SettleNow();
    }
}

}  // namespace Tarvo
