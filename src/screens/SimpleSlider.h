#pragma once
#include "platform/ui/Image.h"
#include "platform/ui/PSlider.h"
#include "platform/ui/RectTransform.h"

namespace Tarvo {

// One filled image that follows fillAmount every frame (the loading bar).
class SimpleSlider : public PSlider {
public:
    Ref<Image> fillImage;
    float fillAmount = 0;
    Ref<RectTransform> rtL;
    Ref<RectTransform> rtR;

    static void Fields(FieldList<SimpleSlider>& f) {
        f("fillImage", &SimpleSlider::fillImage)("fillAmount", &SimpleSlider::fillAmount)(
            "rtL", &SimpleSlider::rtL)("rtR", &SimpleSlider::rtR);
    }

    void SetFillAmount(float f) override;
    float FillAmount() const { return fillAmount; }
    // The image's fill as drawn (0 without an image). Setting it moves the bar at once and stays: it is
    // also the new fillAmount, or the next frame would put the old one back.
    float value() const;
    void SetValue(float v);

    void OnValidate() override;
    void Update() override;
};

}  // namespace Tarvo
