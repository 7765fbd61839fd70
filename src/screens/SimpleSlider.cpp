/*
 * Keeps a bar's fill between 0 and 1 and passes it to the image. SetFillAmount only stores it for
 * the next Update to draw, while SetValue draws at once.
 */
#include "screens/SimpleSlider.h"

#include <algorithm>
#include <cmath>

namespace Tarvo {

namespace {
// std::clamp would let NaN through.
float FillClamp(float f) { return std::isnan(f) ? 0 : std::clamp(f, 0.0f, 1.0f); }
}  // namespace

void SimpleSlider::SetFillAmount(float f) { fillAmount = FillClamp(f); }

float SimpleSlider::value() const { return fillImage ? fillImage->fillAmount : 0; }

void SimpleSlider::SetValue(float v) {
    fillAmount = FillClamp(v);
    if (fillImage) fillImage->SetFillAmount(fillAmount);
}

void SimpleSlider::OnValidate() { fillAmount = FillClamp(fillAmount); }

void SimpleSlider::Update() {
    // Clamped again because the public field can be written without the setter.
    if (fillImage) fillImage->SetFillAmount(FillClamp(fillAmount));
}

TARVO_COMPONENT(SimpleSlider);

}  // namespace Tarvo
