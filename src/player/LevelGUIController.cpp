/*
 * Keeps the level number and progress bar in step with the account, and puts level rewards to the
 * player. Once the account exists, its level and progress events both lead to Refresh, which reads
 * the current values back from it. A reward goes through Offer, whose window either pays it or
 * strikes it off what the account still owes; a payment that fails leaves it owed.
 */
#include "player/LevelGUIController.h"

#include "platform/prefs/IPrefs.h"
#include "platform/system/Format.h"
#include "player/SlotPlayer.h"
#include "screens/SlotGuiController.h"
#include "screens/WarningMessController.h"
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
    // The account loaded its values before these subscriptions existed, so the first display is
    // read from it directly.
    Refresh();
    // A reward offered before the game last stopped, and never answered, is offered again.
    if (player.LevelRewardDue() > 0) Offer(player.Level(), player.LevelRewardDue());
}

void LevelGUIController::Refresh() {
    // A fill still running would go on writing the bar against the new one.
    SimpleTween::Cancel(levelTweenId, false);
    SlotPlayer* player = SlotPlayer::Instance();
    ProgressSlider* bar = progressSlider.get();
    if (player && bar) {
        levelxp = player->LevelProgress();
        // A fall shows at once: 90 plus 15 makes a level and sets progress to 0, so the bar drops
        // without running backwards.
        if (levelxp <= oldLevelxp) {
            bar->SetFillAmount(levelxp / 100);
            oldLevelxp = levelxp;
        } else {
            Ref<LevelGUIController> self = this;
            levelTweenId = SimpleTween::Value(&bar->gameObject(), oldLevelxp, levelxp, FillTime)
                               .SetOnUpdate([self](float v) {
                                   LevelGUIController* c = self.get();
                                   if (!c) return;
                                   // Tracks what the bar shows, so progress that arrives in
                                   // mid-fill continues from there.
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
    // The account records a reward as due under the same two conditions.
    if (!useLevelReward || reward <= 0) return;
    Offer(newLevel, reward);
}

void LevelGUIController::Offer(int newLevel, int reward) {
    GuiController* gui = SlotGuiController::Instance();
    if (!gui) gui = World::Current().FindObjectOfType<GuiController>();
    if (!gui) {
        Log::Write("level " + std::to_string(newLevel) + ": no window manager to offer the reward in");
        return;
    }
    // The answer may come after this display is gone: it holds only the reward and finds the account then.
    auto answered = std::make_shared<bool>(false);
    WarningMessController* window = gui->CreateMessage(
        LevelUpCongratulationPrefab, Format::Coins(reward), std::to_string(newLevel),
        [reward, answered] {
            *answered = true;
            // The flag is already set, so closing the window after a refused credit does not
            // strike the reward off.
            SlotPlayer* player = SlotPlayer::Instance();
            if (!player) return;
            const CreditResult r = player->PayLevelReward(reward);
            if (r.status == CreditResult::Credited) return;
            // Still due: offered again at the next start.
            const std::string why = SlotPlayer::CreditRefusal(r);
            if (GuiController* g = SlotGuiController::Instance())
                g->ShowMessageWithCloseButton(
                    "", "Your reward of " + Format::Coins(reward) + " coins is kept for later: " + why + ".",
                    [] {});
        },
        nullptr, nullptr);
    if (window)
        closes_.push_back(window->CloseEvent.Subscribe([reward, answered](PopUpsController& w) {
            // A yes is paid by its own callback, which may come after this.
            if (*answered || static_cast<WarningMessController&>(w).Answer == MessageAnswer::Yes) return;
            *answered = true;
            // Closing without a yes lowers the amount due, so this reward is not offered again at
            // the next start.
            if (SlotPlayer* player = SlotPlayer::Instance()) player->DeclineLevelReward(reward);
        }));
}

// The account's handlers hold a plain pointer to this display, so they must go with it.
void LevelGUIController::OnDestroy() {
    onProgress_.Reset();
    onLevel_.Reset();
    closes_.clear();
    SimpleTween::Cancel(levelTweenId, false);
}

}  // namespace Tarvo
