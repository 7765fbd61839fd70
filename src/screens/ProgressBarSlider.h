#pragma once
#include <vector>

#include "platform/ui/Image.h"
#include "platform/ui/PSlider.h"

namespace Tarvo {

// A row of ten segments (the volume bar): the first tenths of the fill are lit.
class ProgressBarSlider : public PSlider {
public:
    std::vector<Ref<Image>> full;

    static void Fields(FieldList<ProgressBarSlider>& f) { f("full", &ProgressBarSlider::full); }

    void SetFillAmount(float f) override;
    // How many segments a fill lights, 0..10. A fill reached by float steps (1 - 0.1 - 0.1 is 0.79999995)
    // still lights the segment it means.
    static int LitSegments(float f);
};

}  // namespace Tarvo
