/*
 * Holds a clamped value and lays out a fill and a handle to show it. A press or drag is converted
 * to a fraction of the slider's width, then to a value, and goes through SetValue, which updates
 * the layout before raising the change event.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"

namespace Tarvo {

// Whole-number sliders round halves to even, as the engine's rounding does.
void Slider::OnValidate() {
    // std::clamp requires its lower bound not to exceed the upper one.
    if (maxValue < minValue) maxValue = minValue;
    value_ = std::clamp(value_, minValue, maxValue);
    if (wholeNumbers) value_ = std::nearbyint(value_);
}

void Slider::Start() { Layout(); }

float Slider::normalizedValue() const {
    return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0.0f;
}

void Slider::SetValue(float v) {
    v = std::clamp(v, minValue, maxValue);
    if (wholeNumbers) v = std::nearbyint(v);
    bool changed = v != value_;
    value_ = v;
    Layout();
    if (changed) onValueChanged.Raise(v);
}

void Slider::Layout() {
    float n = normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        // The fill spans from the parent's left edge to the value: at 0.4 in a parent 200 wide it
        // is 80 wide, as sizeDelta adds nothing.
        fill->anchorMin = {0, fill->anchorMin.y};
        fill->anchorMax = {n, fill->anchorMax.y};
        Vector2 p = fill->anchoredPosition();
        fill->sizeDelta.x = 0;
        fill->pivot.x = 0;
        // Must follow the anchor and pivot changes, because the position is measured from a point
        // they define.
        fill->SetAnchoredPosition({0, p.y});
    }
    if (RectTransform* handle = handleRect.get()) {
        Vector2 p = handle->anchoredPosition();
        handle->anchorMin = {n, handle->anchorMin.y};
        handle->anchorMax = {n, handle->anchorMax.y};
        handle->SetAnchoredPosition({0, p.y});
    }
}

void Slider::FromPointer(Vector2 screen) {
    auto* rt = GetComponent<RectTransform>();
    if (!rt || !IsInteractable()) return;
    Vector3 local = transform().InverseTransformPoint({screen.x, screen.y, 0});
    Rect r = rt->rect();
    // With x = -100 and width 200, a local x of 50 gives 0.75. Drags beyond the ends stop at 0 or
    // 1.
    float n = r.width > 0 ? std::clamp((local.x - r.x) / r.width, 0.0f, 1.0f) : 0.0f;
    SetValue(minValue + n * (maxValue - minValue));
}

void Slider::OnPointerDown(const PointerEventData& e) {
    Selectable::OnPointerDown(e);
    FromPointer(e.position);
}

void Slider::OnDrag(const PointerEventData& e) { FromPointer(e.position); }

TARVO_COMPONENT(Slider);

}  // namespace Tarvo
