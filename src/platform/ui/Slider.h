#pragma once
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace Tarvo {

// A value between minValue and maxValue, set by pressing or dragging along the slider from left to right.
// The fill's rectangle stretches to the value; the handle sits at it.
class Slider : public Selectable {
public:
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Event<float> onValueChanged;

    static void Fields(FieldList<Slider>& f) {
        f.Inherit<Selectable>()("minValue", &Slider::minValue)("maxValue", &Slider::maxValue)(
            "wholeNumbers", &Slider::wholeNumbers)("value", &Slider::value_)("fillRect", &Slider::fillRect)(
            "handleRect", &Slider::handleRect);
    }
    void OnValidate() override;
    void Start() override;

    float value() const { return value_; }
    void SetValue(float v);  // clamped (and rounded for whole numbers); raises onValueChanged on a change
    float normalizedValue() const;

    void OnPointerDown(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;

private:
    void FromPointer(Vector2 screen);
    void Layout();
    float value_ = 0;
};

}  // namespace Tarvo
