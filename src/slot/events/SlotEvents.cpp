/*
 * Carries out a machine's bonuses through the player, sound and GUI singletons, which are fetched
 * at each use and passed over when absent. The fortune wheel works in two stages: the call creates
 * the wheel and subscribes to its instantiator, and the coins reach the player later, when the
 * result event arrives.
 */
#include "slot/events/SlotEvents.h"

#include "audio/SlotSoundController.h"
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

void SlotEvents::ShowFortuneWheel() {
    if (SlotSoundController* s = MSound()) s->PlayClip(0, s->bonusGame);
    TarvoFW::FortuneWheelInstantiator* inst = Instantiator.get();
    if (!inst) return;
    inst->Create(autoStartMiniGame);
    TarvoFW::WheelController* wheel = inst->MiniGame();
    if (!wheel) return;
    wheel->SetBlocked(autoStartMiniGame, autoStartMiniGame);
    const SlotPlayer* p = MPlayer();
    Log::Write(std::string("bonus: fortune wheel ") +
               (autoStartMiniGame ? "spins by itself" : "waits for a spin") + ", balance " +
               std::to_string(p ? p->Coins() : 0));
    // The subscription sits on the instantiator, not on one wheel, so a later wheel from the same
    // instantiator reuses it. Another instantiator, or a subscription no longer active, gets a new
    // one.
    if (wheelResult_.Active() && subscribedTo_.get() == inst) return;
    subscribedTo_ = inst;
    // The player is looked up when the result arrives, not kept from the moment the wheel opened.
    wheelResult_ = inst->SpinResultEvent.Subscribe([](int coins, bool) {
        SlotPlayer* p = MPlayer();
        if (p) p->AddCoins(coins);
        Log::Write("bonus: wheel paid " + std::to_string(coins) + ", balance " +
                   std::to_string(p ? p->Coins() : 0));
    });
}

}  // namespace Tarvo
