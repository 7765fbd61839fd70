#pragma once
#include <string>

#include "platform/engine/Core.h"
#include "platform/ui/Text.h"

namespace Tarvo {

// A label counting down to the next free wheel spin, "{0:00}:{1:00}:{2:00}" with the days in the hours;
// while the spin is available it reads `readyText`.
class DailySpinCountdown : public Component {
public:
    Ref<Text> label;
    std::string readyText = "SPIN!";

    static void Fields(FieldList<DailySpinCountdown>& f) {
        f("label", &DailySpinCountdown::label)("readyText", &DailySpinCountdown::readyText);
    }
    void Update() override;
};

}  // namespace Tarvo
