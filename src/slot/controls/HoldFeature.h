#pragma once
#include <vector>

#include "input/SceneButton.h"
#include "platform/engine/Core.h"
#include "platform/render/TextMesh.h"

namespace Tarvo {

// Buttons that keep reels still for the next spin at a higher bet. At most `maxHold` reels are held; a
// new hold past that releases the oldest.
class HoldFeature : public Component {
public:
    std::vector<Ref<TextMesh>> multiplierText;
    std::vector<Ref<SceneButton>> holdButtons;  // one per reel, in reel order
    int maxHold = 2;
    int betMultiplier_1 = 2;
    int betMultiplier_2 = 4;
    int betMultiplier_3 = 6;
    int betMultiplier_4 = 8;

    Event<int> ChangeBetMultiplierEvent;

    static void Fields(FieldList<HoldFeature>& f) {
        f("multiplierText", &HoldFeature::multiplierText)("holdButtons", &HoldFeature::holdButtons)(
            "maxHold", &HoldFeature::maxHold)("betMultiplier_1", &HoldFeature::betMultiplier_1)(
            "betMultiplier_2", &HoldFeature::betMultiplier_2)(
            "betMultiplier_3", &HoldFeature::betMultiplier_3)("betMultiplier_4",
                                                              &HoldFeature::betMultiplier_4);
    }

    int Length() const { return static_cast<int>(holdButtons.size()); }
    const std::vector<bool>& GetHoldReels() const { return holdReels; }
    // 1 with nothing held, else the configured multiplier for the count held (never below 1).
    int GetMultiplier() const;
    int HeldCount() const { return static_cast<int>(pressed.size()); }

    // A click of hold button `index`, after the button took its new state.
    void HoldButton_Click(int index);

    void OnValidate() override;
    void Start() override;

private:
    void Refresh();

    std::vector<int> pressed;  // held button indices, oldest first
    int multiplier = 1;
    std::vector<bool> holdReels;
    std::vector<Subscription> clicks_;
};

}  // namespace Tarvo
