/*
 * Keeps a clamped fill amount and redraws from it on every Update, so SetFillAmount only stores a
 * number and the images follow later.
 */
#include "screens/ProgressSlider.h"

#include <algorithm>
#include <cmath>

namespace Tarvo {

namespace {
// NaN needs its own test, since std::clamp would hand it back unchanged.
float Clamp01(float f) { return std::isnan(f) ? 0 : std::clamp(f, 0.0f, 1.0f); }
}  // namespace

void ProgressSlider::SetFillAmount(float f) { fillAmount = Clamp01(f); }

void ProgressSlider::OnValidate() {
    fillAmount = Clamp01(fillAmount);
    leftSize = Clamp01(leftSize);
    minPointerAmount = Clamp01(minPointerAmount);
    // Raised to the minimum if below it, so the pointer's range is never inverted.
    maxPointerAmount = std::max(Clamp01(maxPointerAmount), minPointerAmount);
}

void ProgressSlider::OnEnable() {
    if (!rtL && left) rtL = &left->rectTransform();
    if (!rtR && right) rtR = &right->rectTransform();
}

void ProgressSlider::Update() {
    if (!left) return;
    if (!rtL || !rtR) OnEnable();  // images handed over after it was enabled
    left->SetFillAmount(leftSize * fillAmount);
    if (right) {
        right->SetFillAmount((1 - leftSize) * fillAmount);
        if (rtL && rtR) {
            Vector2 l = rtL->anchoredPosition();
            // Shifts the body left by the unfilled part: with fill 0.25 and width 200 it sits 150
            // left of the cap's position. With leftSize 0.1 the two parts fill 0.025 and 0.225,
            // together 0.25.
            rtR->SetAnchoredPosition({l.x + (fillAmount - 1) * rtL->rect().width, rtR->anchoredPosition().y});
        }
    }
    if (pointer) {
        bool show = minPointerAmount <= fillAmount && fillAmount <= maxPointerAmount;
        if (pointer->gameObject().activeSelf() != show) pointer->gameObject().SetActive(show);
    }
}

TARVO_COMPONENT(ProgressSlider);

}  // namespace Tarvo
