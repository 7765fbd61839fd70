/*
 * Declares the view of a single day: the widgets it fills, the sprites and fonts it chooses
 * between, and the field list that names them for scene data. SetData paints from its arguments
 * and the line stores no day, so a change of the due day needs another call.
 */
#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "timers/GameReward.h"
#include "timers/RewardFont.h"

namespace Tarvo {

// One day of the streak in the daily reward window.
class DailyRewardLine : public Component {
public:
    Ref<Text> coinsText;
    Ref<Text> dayText;
    // Takes the reward's iconOld for a past day and its icon otherwise.
    Ref<Image> rewardImage;
    Ref<Image> plateImage;
    Ref<Image> glowImage;
    // Plate of the first day shown. Its test comes before the last day's, so it wins if both are
    // the same day.
    SpritePtr activePlateFirstSprite, notActivePlateFirstSprite;
    SpritePtr activePlateSprite, notActivePlateSprite;
    SpritePtr activePlateLastSprite, notActivePlateLastSprite;
    // normalFont marks past days; the due day and later ones use highLightFont for the day and
    // highLightCoinsFont for the coins. A text is restyled only when both of its fonts are
    // assigned.
    RewardFont normalFont, highLightFont, highLightCoinsFont;

    static void Fields(FieldList<DailyRewardLine>& f) {
        f("coinsText", &DailyRewardLine::coinsText)("dayText", &DailyRewardLine::dayText)(
            "rewardImage", &DailyRewardLine::rewardImage)("plateImage", &DailyRewardLine::plateImage)(
            "glowImage", &DailyRewardLine::glowImage)("activePlateFirstSprite",
                                                      &DailyRewardLine::activePlateFirstSprite)(
            "notActivePlateFirstSprite", &DailyRewardLine::notActivePlateFirstSprite)(
            "activePlateSprite", &DailyRewardLine::activePlateSprite)("notActivePlateSprite",
                                                                      &DailyRewardLine::notActivePlateSprite)(
            "activePlateLastSprite", &DailyRewardLine::activePlateLastSprite)(
            "notActivePlateLastSprite", &DailyRewardLine::notActivePlateLastSprite)(
            "normalFont", &DailyRewardLine::normalFont)("highLightFont", &DailyRewardLine::highLightFont)(
            "highLightCoinsFont", &DailyRewardLine::highLightCoinsFont);
    }

    // rewardDay -1 (none due): every line is a day to come and none says "GET".
    void SetData(const GameReward& reward, int day, int minDay, int maxDay, int rewardDay);
};

}  // namespace Tarvo
