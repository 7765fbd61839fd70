#pragma once
#include <string>

#include "platform/engine/Core.h"
#include "platform/ui/Text.h"

namespace Tarvo {

// A label counting down to the next daily reward, "{0:00}:{1:00}:{2:00}" with the days in the hours; while
// a reward waits to be claimed it reads `readyText`.
class DailyRewardCountdown : public Component {
public:
    Ref<Text> label;
    std::string readyText = "GET";

    static void Fields(FieldList<DailyRewardCountdown>& f) {
        f("label", &DailyRewardCountdown::label)("readyText", &DailyRewardCountdown::readyText);
    }
    void Update() override;
};

}  // namespace Tarvo
