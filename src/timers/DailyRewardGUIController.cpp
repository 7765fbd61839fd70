/*
 * Update walks one way through a few steps over several frames: it finds the controller, copies
 * its reward list and due day, waits, then opens the window through the scene's GuiController. The
 * due day is read once, so a period that ends later opens nothing from here.
 */
#include "timers/DailyRewardGUIController.h"

#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "screens/GuiController.h"
#include "timers/DailyRewardController.h"

namespace Tarvo {

TARVO_COMPONENT(DailyRewardGUIController);

void DailyRewardGUIController::Update() {
    switch (step_) {
        case Step::WaitInstance:
            // Returning here puts off reading the due day until the next Update.
            if (DailyRewardController::Instance()) step_ = Step::OneMoreFrame;
            return;
        case Step::OneMoreFrame: {
            DailyRewardController* daily = DailyRewardController::Instance();
            if (!daily) return;
            rewards.assign(daily->Rewards().begin(), daily->Rewards().end());
            rewDay = daily->RewardDay();
            reward = daily->RewardOfDay(rewDay);
            step_ = rewDay >= 0 ? Step::Delay : Step::Done;
            return;
        }
        case Step::Delay:
            waited_ += Time::deltaTime();
            if (waited_ < 1.5f) return;
            // Set before the call, so Update opens the window only once.
            step_ = Step::Done;
            Open_Click();
            return;
        case Step::Done:
            return;
    }
}

void DailyRewardGUIController::Open_Click() {
    if (auto* gui = World::Current().FindObjectOfType<GuiController>())
        gui->ShowPopUpOnce(dailyRewardPUPrefab);
}

}  // namespace Tarvo
