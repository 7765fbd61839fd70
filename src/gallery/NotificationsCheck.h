#pragma once
#include <string>

#include "notifications/Reminder.h"
#include "platform/engine/Core.h"
#include "platform/ui/Text.h"

namespace Tarvo {

// The reminders check scene: each button sends one of the game's reminders, due `delaySeconds` from now
// instead of its own delay, and the status line tells what was sent and what arrived.
class NotificationsCheck : public Component {
public:
    Ref<Text> status;
    float delaySeconds = 5;

    static void Fields(FieldList<NotificationsCheck>& f) {
        f("status", &NotificationsCheck::status)("delaySeconds", &NotificationsCheck::delaySeconds);
    }
    static void Methods(MethodList<NotificationsCheck>& m) {
        m("Comeback_Click", &NotificationsCheck::Comeback_Click)("DailyReward_Click",
                                                                 &NotificationsCheck::DailyReward_Click)(
            "DailySpin_Click", &NotificationsCheck::DailySpin_Click);
    }

    void Start() override;
    void Comeback_Click();
    void DailyReward_Click();
    void DailySpin_Click();

private:
    void Send(const Reminder& reminder);
    Subscription received_;
};

}  // namespace Tarvo
