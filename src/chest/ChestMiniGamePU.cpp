#include "chest/ChestMiniGamePU.h"

#include <algorithm>

#include "platform/engine/World.h"
#include "platform/system/Log.h"
#include "platform/system/Random.h"
#include "platform/ui/Button.h"
#include "player/SlotPlayer.h"
#include "tween/ParallelTween.h"

namespace Tarvo {

TARVO_COMPONENT(ChestMiniGamePU);

void ChestMiniGamePU::Awake() {
    // The window turns its controls on when it has opened; a chest already chosen stays shut.
    opened_ = OpenEvent.Subscribe([this](PopUpsController&) {
        if (chosen_) LockChests();
    });
    // A scene change takes the account with it: the prize is settled before anything goes.
    unloading_ = World::Current().sceneUnloading().Subscribe([this](Scene&) { PickForPlayer(); });
}

void ChestMiniGamePU::OnDestroy() { PickForPlayer(); }

void ChestMiniGamePU::PickForPlayer() {
    if (chosen_ || deal_ == 0) return;
    std::erase_if(chests, [](const Ref<ChestBehavior>& c) { return !c; });
    if (chests.empty()) return;
    ChestBehavior& chest =
        *chests[static_cast<std::size_t>(Random().Range(0, static_cast<int>(chests.size())))];
    Log::Write("chests: the player left without a pick, chest paid " + std::to_string(chest.Coins));
    Choose(chest);
    if (!DestroyRequested()) chest.Open({});
}

void ChestMiniGamePU::ApplyClamps() {
    // The minimum is settled first because it bounds the maximum: 30 and 20 become 30 and 30.
    minCoinsInChest = std::clamp(minCoinsInChest, 0, MaxHundreds);
    maxCoinsInChest = std::clamp(maxCoinsInChest, minCoinsInChest, MaxHundreds);
}

void ChestMiniGamePU::RefreshWindow() {
    ApplyClamps();
    std::erase_if(chests, [](const Ref<ChestBehavior>& c) { return !c; });
    chosen_ = false;
    dealing_ = true;
    const int deal = ++deal_;
    if (touchBlocker) touchBlocker->SetActive(true);
    taps_.clear();
    ParallelTween group;
    for (std::size_t i = 0; i < chests.size(); ++i) {
        Ref<ChestBehavior> chest = chests[i];
        const float delay = DealStep * static_cast<float>(i);
        group.Add([chest, delay](std::function<void()> done) {
            if (chest)
                chest->ScaleOut(done, delay);
            else
                done();
        });
        // The + 1 makes the maximum itself a possible draw: limits of 5 and 20 give 500 to 2000
        // coins.
        chest->Coins = Random().Range(minCoinsInChest, maxCoinsInChest + 1) * 100;
        if (auto* button = chest->GetComponent<Button>()) {
            taps_.push_back(button->onClick.AddListener([this, chest] {
                if (chest) Choose(*chest);
            }));
        }
    }
    Ref<ChestMiniGamePU> self = this;
    group.Start([self, deal] {
        ChestMiniGamePU* w = self.get();
        // A callback from an earlier deal must not lift the blocker while newer chests are still
        // coming in.
        if (!w || w->deal_ != deal) return;
        w->dealing_ = false;
        if (!w->chosen_ && w->touchBlocker) w->touchBlocker->SetActive(false);
    });
    PopUpsController::RefreshWindow();
}

void ChestMiniGamePU::Choose(ChestBehavior& chest) {
    if (chosen_) return;
    chosen_ = true;
    if (touchBlocker) touchBlocker->SetActive(true);
    // Without a blocker in the scene the other chests would still take taps.
    LockChests();
    // Credited as the chest game's prize: the machine's ledger marks the game paid in the same save.
    if (SlotPlayer* player = SlotPlayer::Instance()) {
        if (player->Credit(chest.Coins, {}, "", "chest").status != CreditResult::Credited)
            Log::Write("chests: " + std::to_string(chest.Coins) +
                       " coins could not be stored; the game stays owed");
    }
}

void ChestMiniGamePU::LockChests() {
    for (auto& c : chests)
        if (c)
            if (auto* button = c->GetComponent<Button>()) button->interactable = false;
}

}  // namespace Tarvo
