#pragma once
#include <optional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Template.h"
#include "timers/GameReward.h"

namespace Tarvo {

// Offers a reward that is due when the scene starts: once the daily reward has begun, and 1.5 s later.
class DailyRewardGUIController : public Component {
public:
    Template dailyRewardPUPrefab;
    std::optional<GameReward> reward;
    std::vector<GameReward> rewards;
    int rewDay = -1;

    static void Fields(FieldList<DailyRewardGUIController>& f) {
        f("dailyRewardPUPrefab", &DailyRewardGUIController::dailyRewardPUPrefab);
    }
    static void Methods(MethodList<DailyRewardGUIController>& m) {
        m("Open_Click", &DailyRewardGUIController::Open_Click);
    }

    // A lobby button: the window, due or not (with none due it only shows the week).
    void Open_Click();

    void Update() override;

private:
    enum class Step { WaitInstance, OneMoreFrame, Delay, Done };
    Step step_ = Step::WaitInstance;
    float waited_ = 0;
};

}  // namespace Tarvo
