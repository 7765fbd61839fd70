#pragma once
#include <optional>
#include <string>

#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"
#include "platform/ui/Text.h"
#include "screens/PopUpsController.h"
#include "timers/GameReward.h"

namespace Tarvo {

// The daily reward window: seven days of the streak around the due one, and "GET" on it. It follows the
// controller while open: a period that ends meanwhile makes its day due here too, and GET pays the day due
// when it is pressed. With nothing due it shows no GET, only the time left (`timeLeftText`).
class DailyRewardPopUp : public PopUpsController {
public:
    Template dailyRewardLinePrefab;
    Ref<Transform> rewardsParent;
    std::optional<GameReward> reward;
    // Our own: the GET button, shown only while a reward is due, and the label that stands in for it.
    Ref<GameObject> getButton;
    Ref<Text> timeLeftText;
    std::string timeLeftPrefix = "Next bonus in ";

    static void Fields(FieldList<DailyRewardPopUp>& f) {
        f.Inherit<PopUpsController>()("dailyRewardLinePrefab", &DailyRewardPopUp::dailyRewardLinePrefab)(
            "rewardsParent", &DailyRewardPopUp::rewardsParent)("getButton", &DailyRewardPopUp::getButton)(
            "timeLeftText", &DailyRewardPopUp::timeLeftText)("timeLeftPrefix",
                                                             &DailyRewardPopUp::timeLeftPrefix);
    }
    static void Methods(MethodList<DailyRewardPopUp>& m) {
        BindMethods(m);
        m("Apply_Click", &DailyRewardPopUp::Apply_Click);
    }

    void RefreshWindow() override;
    void Apply_Click();
    void Update() override;

    // The day the window shows as due (-1: none).
    int ShownDay() const { return shownDay_; }

private:
    void FillLines(int rewardDay);
    void ShowGet(bool due);
    int shownDay_ = -1;
    bool filled_ = false;
};

}  // namespace Tarvo
