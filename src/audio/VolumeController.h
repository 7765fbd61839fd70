#pragma once
#include "platform/engine/Core.h"
#include "platform/ui/PSlider.h"

namespace Tarvo {

// The volume in tenths: a bar of segments that follows the master volume, and plus and minus buttons
// that step it (bind their onClick to VolumePlusButton_Click and VolumeMinusButton_Click).
class VolumeController : public Component {
public:
    Ref<PSlider> barSlider;  // the volume segments (a ProgressBarSlider)

    static void Fields(FieldList<VolumeController>& f) { f("barSlider", &VolumeController::barSlider); }
    static void Methods(MethodList<VolumeController>& m) {
        m("VolumePlusButton_Click", &VolumeController::VolumePlusButton_Click)(
            "VolumeMinusButton_Click", &VolumeController::VolumeMinusButton_Click);
    }

    void Start() override;
    void OnDestroy() override;

    void VolumePlusButton_Click();
    void VolumeMinusButton_Click();

private:
    Routine Bind();
    void Show(float volume);
    void Step(float step);
    Subscription onVolume_;
};

}  // namespace Tarvo
