#pragma once
#include <string>

#include "platform/engine/Fields.h"
#include "platform/render/Sprite.h"

namespace Tarvo {

// One day's reward of a streak; its text form is the coins in plain decimal.
struct GameReward {
    int coins = 0;
    SpritePtr icon;     // today and the days to come
    SpritePtr iconOld;  // days already passed
    std::string ToString() const { return std::to_string(coins); }
    static void Fields(FieldList<GameReward>& f) {
        f("coins", &GameReward::coins)("icon", &GameReward::icon)("iconOld", &GameReward::iconOld);
    }
};

}  // namespace Tarvo
