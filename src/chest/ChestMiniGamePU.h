#pragma once
#include <vector>

#include "chest/ChestBehavior.h"
#include "screens/PopUpsController.h"

namespace Tarvo {

// The chest game's window: a row of closed chests, each dealt a random number of coins, bounces into
// view one after another; the first chest tapped opens and pays, and no other chest can be chosen after it.
// A won game is always paid: however the window goes before a tap (COLLECT, Escape or the back key, a
// scene change, the game ending), one chest, drawn at random, opens and pays.
class ChestMiniGamePU : public PopUpsController {
public:
    std::vector<Ref<ChestBehavior>> chests;
    Ref<GameObject> touchBlocker;
    int minCoinsInChest = 5;   // hundreds of coins
    int maxCoinsInChest = 20;  // hundreds of coins, both ends dealt

    // The most a chest may hold in hundreds, so that its coins still fit an int.
    static constexpr int MaxHundreds = 2147483647 / 100;
    static constexpr float DealStep = 0.35f;

    static void Fields(FieldList<ChestMiniGamePU>& f) {
        f.Inherit<PopUpsController>()("chests", &ChestMiniGamePU::chests)("touchBlocker",
                                                                          &ChestMiniGamePU::touchBlocker)(
            "minCoinsInChest", &ChestMiniGamePU::minCoinsInChest)("maxCoinsInChest",
                                                                  &ChestMiniGamePU::maxCoinsInChest);
    }
    static void Methods(MethodList<ChestMiniGamePU>& m) { BindMethods(m); }

    void RefreshWindow() override;
    void OnValidate() override { ApplyClamps(); }
    void Awake() override;
    void OnDestroy() override;

    bool Chosen() const { return chosen_; }
    // Pays one chest for a player who left without choosing; nothing once one was chosen.
    void PickForPlayer();
    bool Dealing() const { return dealing_; }

protected:
    void WindowClosing() override { PickForPlayer(); }

private:
    void ApplyClamps();
    void Choose(ChestBehavior& chest);
    void LockChests();

    std::vector<Subscription> taps_;  // replaced on every deal, so one tap never pays twice
    Subscription opened_;
    Subscription unloading_;
    bool chosen_ = false;
    bool dealing_ = false;
    int deal_ = 0;
};

}  // namespace Tarvo
