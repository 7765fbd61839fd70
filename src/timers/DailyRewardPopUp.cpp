/*
 * Rebuilds a row of seven days around the due one and pays the reward on a claim. RefreshWindow
 * stores the reward that Apply_Click later hands to the controller.
 */
#include "timers/DailyRewardPopUp.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "timers/DailyRewardController.h"
#include "timers/DailyRewardLine.h"

namespace Tarvo {

TARVO_COMPONENT(DailyRewardPopUp);

void DailyRewardPopUp::RefreshWindow() {
    Transform* parent = rewardsParent.get();
    DailyRewardController* daily = DailyRewardController::Instance();
    if (!dailyRewardLinePrefab.valid() || !parent || !daily) return;
    // Detaching a line is what lowers childCount and ends this loop, whenever Destroy takes
    // effect.
    while (parent->childCount() > 0) {
        GameObject& line = parent->GetChild(parent->childCount() - 1)->gameObject();
        line.transform().SetParent(nullptr, false);
        Destroy(&line);
    }
    const int r = daily->RewardDay();
    // Up to two past days stay in view: due day 5 shows 3 to 9, while day 1 or none due (-1) shows
    // 0 to 6.
    const int minDay = std::max(r - 2, 0);
    const int maxDay = minDay + 6;
    reward = daily->RewardOfDay(r);
    if (daily->Rewards().empty()) return;
    for (int day = minDay; day <= maxDay; ++day) {
        auto* line = dailyRewardLinePrefab.InstantiateAs<DailyRewardLine>(parent);
        if (!line) continue;
        line->transform().SetLocalScale({1, 1, 1});
        // RewardOfDay is empty only for an empty list, which has already returned above.
        line->SetData(*daily->RewardOfDay(day), day, minDay, maxDay, r);
    }
}

void DailyRewardPopUp::Apply_Click() {
    if (!IsOpenForInput()) return;
    if (DailyRewardController* daily = DailyRewardController::Instance()) daily->ApplyReward(reward);
    reward.reset();
    CloseWindow();
}

}  // namespace Tarvo
