/*
 * Fills the reward window from the live controller and keeps the two in step. RefreshWindow and
 * Update both call FillLines before ShowGet, because FillLines sets the reward that decides
 * whether GET is shown. The day last drawn is kept in shownDay_, and Update rebuilds the lines
 * when the controller's day differs from it.
 */
#include "timers/DailyRewardPopUp.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "timers/DailyRewardController.h"
#include "timers/DailyRewardLine.h"
#include "timers/RestCountdown.h"

namespace Tarvo {

TARVO_COMPONENT(DailyRewardPopUp);

void DailyRewardPopUp::RefreshWindow() {
    DailyRewardController* daily = DailyRewardController::Instance();
    const int r = daily ? daily->RewardDay() : -1;
    FillLines(r);
    ShowGet(r >= 0 && reward.has_value());
    // Writes the time left now instead of a frame later.
    Update();
}

void DailyRewardPopUp::FillLines(int r) {
    shownDay_ = r;
    filled_ = true;
    DailyRewardController* daily = DailyRewardController::Instance();
    reward = daily ? daily->RewardOfDay(r) : std::nullopt;
    // Day -1 means none is due, so whatever the list's rule gives for it is dropped.
    if (r < 0) reward.reset();
    Transform* parent = rewardsParent.get();
    if (!dailyRewardLinePrefab.valid() || !parent || !daily) return;
    while (parent->childCount() > 0) {
        GameObject& line = parent->GetChild(parent->childCount() - 1)->gameObject();
        // Taking the line off its parent is what lowers childCount, so the loop ends whenever
        // Destroy takes effect.
        line.transform().SetParent(nullptr, false);
        Destroy(&line);
    }
    // Up to two passed days stay in view: r = 5 shows days 3 to 9, while r = 0 or -1 shows 0 to 6.
    const int minDay = std::max(r - 2, 0);
    const int maxDay = minDay + 6;
    // Must come before the loop, which dereferences RewardOfDay, and that gives none for an empty
    // list.
    if (daily->Rewards().empty()) return;
    for (int day = minDay; day <= maxDay; ++day) {
        auto* line = dailyRewardLinePrefab.InstantiateAs<DailyRewardLine>(parent);
        if (!line) continue;
        line->transform().SetLocalScale({1, 1, 1});
        line->SetData(*daily->RewardOfDay(day), day, minDay, maxDay, r);
    }
}

void DailyRewardPopUp::ShowGet(bool due) {
    if (GameObject* get = getButton.get()) {
        get->SetActive(due);
        // Shown after the window's controls came on: it takes their state now.
        if (auto* b = get->GetComponent<Button>()) b->interactable = due && IsOpenForInput();
    }
    if (Text* t = timeLeftText.get()) t->gameObject().SetActive(!due);
}

void DailyRewardPopUp::Update() {
    if (!filled_ || close) return;
    DailyRewardController* daily = DailyRewardController::Instance();
    const int r = daily ? daily->RewardDay() : -1;
    // A period that ended while the window was open (or a claim elsewhere) changes what it offers.
    if (r != shownDay_) {
        FillLines(r);
        ShowGet(r >= 0 && reward.has_value());
    }
    if (Text* t = timeLeftText.get(); t && daily && r < 0)
        t->text = timeLeftPrefix + RestCountdown(daily->RestDays(), daily->RestHours(), daily->RestMinutes(),
                                                 daily->RestSeconds());
}

void DailyRewardPopUp::Apply_Click() {
    if (!IsOpenForInput()) return;
    // The day due now, not the one due when the window opened.
    if (DailyRewardController* daily = DailyRewardController::Instance())
        daily->ApplyReward(daily->RewardOfDay(daily->RewardDay()));
    reward.reset();
    CloseWindow();
}

}  // namespace Tarvo
