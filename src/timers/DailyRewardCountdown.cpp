/*
 * Rewrites the label each frame from the daily reward controller. A waiting reward wins over the
 * countdown, and when neither case applies the label keeps its last text.
 */
#include "timers/DailyRewardCountdown.h"

#include "timers/DailyRewardController.h"
#include "timers/RestCountdown.h"

namespace Tarvo {

TARVO_COMPONENT(DailyRewardCountdown);

void DailyRewardCountdown::Update() {
    const DailyRewardController* daily = DailyRewardController::Instance();
    if (!label || !daily) return;
    if (daily->RewardDay() >= 0)
        label->text = readyText;
    else if (daily->IsWork())
        label->text =
            RestCountdown(daily->RestDays(), daily->RestHours(), daily->RestMinutes(), daily->RestSeconds());
}

}  // namespace Tarvo
