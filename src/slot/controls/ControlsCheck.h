#pragma once
#include <vector>

#include "platform/render/TextMesh.h"
#include "slot/controls/SpinMachine.h"

namespace Tarvo {

class SlotGroupBehavior;
class LinesController;
class SlotControls;

// The controls check scene's machine: real reels and pay lines, no spin cycle. A spin press is only
// counted on a label, and the selected lines stay drawn so the choice can be seen.
class ControlsCheck : public SpinMachine {
public:
    std::vector<Ref<SlotGroupBehavior>> reels;
    Ref<LinesController> linesController;
    Ref<TextMesh> pressText;
    Ref<SlotControls> controls;  // its total bet label is logged as it changes, for the window tests
    bool showSelectedLines = true;

    static void Fields(FieldList<ControlsCheck>& f);

    void SpinPress() override;
    int ReelsCount() const override { return static_cast<int>(reels.size()); }
    std::vector<RayCaster*> ReelProbes(int reel) const override;
    int Presses() const { return presses_; }

    void LateUpdate() override;

private:
    int presses_ = 0;
    std::string totalShown_;
};

}  // namespace Tarvo
