#pragma once
#include <string>
#include <vector>

#include "platform/engine/Core.h"
#include "platform/ui/Text.h"
#include "screens/ProgressSlider.h"

namespace Tarvo {

// The level number and its progress bar, which fills over 0.3 s as progress grows. A level gained offers
// its coin reward in a congratulation window, paid only when the player answers yes.
class LevelGUIController : public Component {
public:
    static constexpr float FillTime = 0.3f;

    Ref<Text> LevelNumberText;
    Ref<ProgressSlider> progressSlider;
    Template LevelUpCongratulationPrefab;
    std::string levelNumberPrefix;
    int levelTweenId = 0;
    float levelxp = 0;
    float oldLevelxp = 0;

    static void Fields(FieldList<LevelGUIController>& f) {
        f("LevelNumberText", &LevelGUIController::LevelNumberText)("progressSlider",
                                                                   &LevelGUIController::progressSlider)(
            "LevelUpCongratulationPrefab", &LevelGUIController::LevelUpCongratulationPrefab)(
            "levelNumberPrefix", &LevelGUIController::levelNumberPrefix);
    }

    void Start() override;
    void OnDestroy() override;

private:
    Routine WaitForAccount();
    void Refresh();
    void ChangeLevelProgressHandler(float newProgress);
    void ChangeLevelHandler(int newLevel, int reward, bool useLevelReward);
    void Offer(int newLevel, int reward);
    Subscription onProgress_;
    Subscription onLevel_;
    std::vector<Subscription> closes_;
};

}  // namespace Tarvo
