#pragma once
#include <vector>

#include "platform/engine/Core.h"

namespace Tarvo {

class SlotController;
class SlotControls;

// The spin check scene's starter: plays every line and presses SPIN once by itself, so a headless run
// (or a glance at the window) shows a whole spin without a click.
class SpinCheck : public Component {
public:
    Ref<SlotController> slot;
    Ref<SlotControls> controls;
    float pressAt = 0.5f;  // seconds after the start; below 0 (even set while waiting): never
    bool allLines = true;
    std::vector<int> stops;  // where that press stops the reels (empty: where the generator says)

    static void Fields(FieldList<SpinCheck>& f);

    void Start() override { StartRoutine(Run()); }

private:
    Routine Run();
};

}  // namespace Tarvo
