#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"

namespace Tarvo {

class DrawContext;
class RectTransform;
class Canvas;

// Base of what a canvas draws: a tinted element over its RectTransform. Elements with raycastTarget catch
// the pointer (and keep it from the world behind them).
class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    static void Fields(FieldList<Graphic>& f) {
        f("color", &Graphic::color)("raycastTarget", &Graphic::raycastTarget);
    }
    // A tint over `color` that controls put on their graphic while pressed or disabled.
    Color stateTint = Color::White();
    Color DrawColor() const {
        return {color.r * stateTint.r, color.g * stateTint.g, color.b * stateTint.b, color.a * stateTint.a};
    }

    // The object's RectTransform, added if it has none.
    RectTransform& rectTransform();
    virtual void DrawUi(DrawContext& ctx) = 0;
    Canvas* canvas() const;
};

}  // namespace Tarvo
