#pragma once
#include <optional>

#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"
#include "screens/PopUpsController.h"
#include "timers/GameReward.h"

namespace Tarvo {

// The daily reward window: seven days of the streak around the due one, and "GET" on it.
class DailyRewardPopUp : public PopUpsController {
public:
    Template dailyRewardLinePrefab;
    Ref<Transform> rewardsParent;
    std::optional<GameReward> reward;

    static void Fields(FieldList<DailyRewardPopUp>& f) {
        f.Inherit<PopUpsController>()("dailyRewardLinePrefab", &DailyRewardPopUp::dailyRewardLinePrefab)(
            "rewardsParent", &DailyRewardPopUp::rewardsParent);
    }
    static void Methods(MethodList<DailyRewardPopUp>& m) {
        BindMethods(m);
        m("Apply_Click", &DailyRewardPopUp::Apply_Click);
    }

    void RefreshWindow() override;
    void Apply_Click();
};

}  // namespace Tarvo
