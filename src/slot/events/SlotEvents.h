#pragma once
#include "platform/engine/Core.h"
#include "wheel/FortuneWheelInstantiator.h"

namespace Tarvo {

class SlotPlayer;
class SlotSoundController;
class SlotGuiController;
class PopUpsController;

// A machine's bonus entry points, bound to pay-table events in the scene: the fortune wheel, the chest
// game and level-progress boosts. The spin cycle asks it whether a mini-game is still running before it
// goes on to the win show; a machine without one has no bonuses.
//     "LineEvent": [{"target": "Bonus", "method": "SlotEvents.ShowFortuneWheel"}]
class SlotEvents : public Component {
public:
    Template chestsPrefab;
    Ref<TarvoFW::FortuneWheelInstantiator> Instantiator;
    bool autoStartMiniGame = true;

    static void Fields(FieldList<SlotEvents>& f) {
        f("chestsPrefab", &SlotEvents::chestsPrefab)("Instantiator", &SlotEvents::Instantiator)(
            "autoStartMiniGame", &SlotEvents::autoStartMiniGame);
    }
    static void Methods(MethodList<SlotEvents>& m) {
        m("ShowFortuneWheel", &SlotEvents::ShowFortuneWheel)("ShowChestMiniGame",
                                                             &SlotEvents::ShowChestMiniGame)(
            "AddLevelProgress_50", &SlotEvents::AddLevelProgress_50)("AddLevelProgress_100",
                                                                     &SlotEvents::AddLevelProgress_100);
    }

    static SlotEvents* Instance() { return Singleton<SlotEvents>::Instance(); }
    static SlotPlayer* MPlayer();
    static SlotSoundController* MSound();
    static SlotGuiController* MGUI();

    // A wheel this machine started is still there (it goes when its instantiator has closed it), or one
    // more waits for its turn.
    bool MiniGameStarted() const {
        return queuedWheels_ > 0 || (Instantiator && Instantiator->MiniGame() != nullptr);
    }
    int QueuedWheels() const { return queuedWheels_; }

    void ShowFortuneWheel();
    void ShowChestMiniGame();
    void AddLevelProgress_50() { AddLevelProgress(50); }
    void AddLevelProgress_100() { AddLevelProgress(100); }

    // The chest window last opened, while it lives.
    PopUpsController* ChestWindow() const { return chestWindow_.get(); }

    void Awake() override;
    void OnDestroy() override { Singleton<SlotEvents>::Release(*this); }

private:
    void AddLevelProgress(float amount);
    void Listen(TarvoFW::FortuneWheelInstantiator& inst);
    void SettleWheels();

    Subscription wheelResult_;  // on the instantiator, once: a second wheel must not pay twice
    Subscription wheelClosed_;
    Subscription unloading_;
    Ref<TarvoFW::FortuneWheelInstantiator> subscribedTo_;
    // Wheel rows of one spin show their wheels one after another: each is won and each pays.
    int queuedWheels_ = 0;
    Ref<PopUpsController> chestWindow_;
};

}  // namespace Tarvo
