/*
 * Paints one day of the streak by comparing it with the due day: past days get the old icon and
 * normal font, the due day gets the glow and an active plate, and days to come share the highlight
 * fonts with the due one. A widget that is not set is skipped.
 */
#include "timers/DailyRewardLine.h"

#include <string>

#include "platform/engine/GameObject.h"

namespace Tarvo {

TARVO_COMPONENT(DailyRewardLine);

void DailyRewardLine::SetData(const GameReward& reward, int day, int minDay, int maxDay, int rewardDay) {
    const bool past = day < rewardDay;
    const bool due = day == rewardDay;
    if (Text* t = coinsText.get()) {
        t->text = reward.ToString();
        if (normalFont.Assigned() && highLightCoinsFont.Assigned())
            (past ? normalFont : highLightCoinsFont).ApplyTo(*t);
    }
    if (Image* i = rewardImage.get()) i->sprite = past ? reward.iconOld : reward.icon;
    if (Image* i = plateImage.get()) {
        if (day == minDay)
            i->sprite = due ? activePlateFirstSprite : notActivePlateFirstSprite;
        else if (day == maxDay)
            i->sprite = due ? activePlateLastSprite : notActivePlateLastSprite;
        else
            i->sprite = due ? activePlateSprite : notActivePlateSprite;
    }
    if (Image* i = glowImage.get()) i->gameObject().SetActive(due);
    if (Text* t = dayText.get()) {
        // Days count from 0 in code but from 1 on screen: day 2 reads "DAY 3" unless it is due.
        t->text = due ? "GET" : "DAY " + std::to_string(day + 1);
        if (normalFont.Assigned() && highLightFont.Assigned())
            (past ? normalFont : highLightFont).ApplyTo(*t);
    }
}

}  // namespace Tarvo
