/*
 * Waits for the account, subscribes to its level events and redraws from the account's current
 * values, not from the event arguments. Refresh draws both the bar and the number: a rise is
 * tweened, a fall is set at once. A level event may also open a congratulation window, whose
 * callback pays the reward.
 */
#include "player/LevelGUIController.h"

#include "platform/system/Format.h"
#include "player/SlotPlayer.h"
#include "screens/SlotGuiController.h"
#include "tween/SimpleTween.h"

namespace Tarvo {

TARVO_COMPONENT(LevelGUIController);

void LevelGUIController::Start() { StartRoutine(WaitForAccount()); }

Routine LevelGUIController::WaitForAccount() {
    while (!SlotPlayer::Instance()) co_await WaitFrame();
    SlotPlayer& player = *SlotPlayer::Instance();
    onProgress_ =
        player.ChangeLevelProgressEvent.Subscribe([this](float p) { ChangeLevelProgressHandler(p); });
    onLevel_ = player.ChangeLevelEvent.Subscribe(
        [this](int level, int reward, bool use) { ChangeLevelHandler(level, reward, use); });
    Refresh();
}

void LevelGUIController::Refresh() {
    // One tween drives the bar at a time. The next one starts from oldLevelxp, which the running
    // one kept at the value last drawn.
    SimpleTween::Cancel(levelTweenId, false);
    SlotPlayer* player = SlotPlayer::Instance();
    ProgressSlider* bar = progressSlider.get();
    if (player && bar) {
        levelxp = player->LevelProgress();
        // With 95 shown and 10 gained, the account raises the level event while its progress still
        // reads 95, then the progress event at 0, and the bar drops to empty at once.
        if (levelxp <= oldLevelxp) {
            // Progress is kept below 100 by the account and the bar takes a fraction, so 25
            // becomes 0.25.
            bar->SetFillAmount(levelxp / 100);
            oldLevelxp = levelxp;
        } else {
            Ref<LevelGUIController> self = this;
            levelTweenId = SimpleTween::Value(&bar->gameObject(), oldLevelxp, levelxp, FillTime)
                               .SetOnUpdate([self](float v) {
                                   LevelGUIController* c = self.get();
                                   if (!c) return;
                                   c->oldLevelxp = v;
                                   if (ProgressSlider* s = c->progressSlider.get()) s->SetFillAmount(v / 100);
                               })
                               .ID;
        }
    }
    if (Text* text = LevelNumberText.get(); text && player)
        text->text = levelNumberPrefix + std::to_string(player->Level());
}

void LevelGUIController::ChangeLevelProgressHandler(float) { Refresh(); }

void LevelGUIController::ChangeLevelHandler(int newLevel, int reward, bool useLevelReward) {
    Refresh();
    // The account reports a reward of 0 when the level goes down, so such a change redraws but
    // offers nothing.
    if (!useLevelReward || reward <= 0) return;
    GuiController* gui = SlotGuiController::Instance();
    if (!gui) gui = World::Current().FindObjectOfType<GuiController>();
    if (!gui) {
        Log::Write("level " + std::to_string(newLevel) + ": no window manager to offer the reward in");
        return;
    }
    // The answer may come after this display is gone: it holds only the reward and finds the account then.
    gui->CreateMessage(
        LevelUpCongratulationPrefab, Format::Coins(reward), std::to_string(newLevel),
        [reward] {
            if (SlotPlayer* player = SlotPlayer::Instance()) player->AddCoins(reward);
        },
        nullptr, nullptr);
}

void LevelGUIController::OnDestroy() {
    onProgress_.Reset();
    onLevel_.Reset();
    SimpleTween::Cancel(levelTweenId, false);
}

}  // namespace Tarvo
