#pragma once
#include "platform/ui/Image.h"
#include "platform/ui/PSlider.h"
#include "platform/ui/RectTransform.h"

namespace Tarvo {

// A two-part bar: a short cap on the left (`left`, leftSize of the whole) and the body (`right`), which
// slides along so its far end stays at the fill's head. Give `right` fillOrigin 1 (right) and the same
// rectangle as `left`. The pointer is shown only while the fill is within [minPointerAmount,
// maxPointerAmount].
class ProgressSlider : public PSlider {
public:
    Ref<Image> left;
    Ref<Image> right;
    Ref<RectTransform> pointer;
    float leftSize = 0.1f;
    float minPointerAmount = 0;
    float maxPointerAmount = 1;
    float fillAmount = 0;
    Ref<RectTransform> rtL;
    Ref<RectTransform> rtR;

    static void Fields(FieldList<ProgressSlider>& f) {
        f("left", &ProgressSlider::left)("right", &ProgressSlider::right)(
            "pointer", &ProgressSlider::pointer)("leftSize", &ProgressSlider::leftSize)(
            "minPointerAmount", &ProgressSlider::minPointerAmount)(
            "maxPointerAmount", &ProgressSlider::maxPointerAmount)("fillAmount", &ProgressSlider::fillAmount)(
            "rtL", &ProgressSlider::rtL)("rtR", &ProgressSlider::rtR);
    }

    void SetFillAmount(float f) override;
    float FillAmount() const { return fillAmount; }

    void OnValidate() override;
    void OnEnable() override;
    void Update() override;
};

}  // namespace Tarvo
