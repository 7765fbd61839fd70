#pragma once
#include <string>

#include "platform/engine/Core.h"
#include "platform/ui/Text.h"
#include "screens/GuiController.h"
#include "timers/DailyRewardController.h"

namespace Tarvo {

// The daily reward check scene: it starts the streak on day `startDay` (one-based) with that day's reward
// due, on keys of its own so a player's real streak is left alone, and shows what is due and when the
// next one comes.
class DailyRewardCheck : public Component {
public:
    Ref<DailyRewardController> daily;
    Ref<GuiController> gui;
    Template window;
    Ref<Text> status;
    int startDay = 3;

    static void Fields(FieldList<DailyRewardCheck>& f) {
        f("daily", &DailyRewardCheck::daily)("gui", &DailyRewardCheck::gui)(
            "window", &DailyRewardCheck::window)("status", &DailyRewardCheck::status)(
            "startDay", &DailyRewardCheck::startDay);
    }
    static void Methods(MethodList<DailyRewardCheck>& m) {
        m("Open_Click", &DailyRewardCheck::Open_Click)("Reset_Click", &DailyRewardCheck::Reset_Click);
    }

    void Awake() override;
    void Update() override;
    void Open_Click();
    void Reset_Click();

private:
    std::string shown_;
};

}  // namespace Tarvo
