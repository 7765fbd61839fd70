#pragma once
#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

namespace Tarvo {

// A sprite (or a plain tinted rectangle) stretched over the element's rectangle. A filled image shows only
// `fillAmount` of itself: from one side (horizontal, vertical) or as a sweep about its centre (radial).
// Sliced and tiled images are drawn stretched, and the 90 and 180 degree sweeps as full-turn ones.
class Image : public Graphic {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

    SpritePtr sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    bool preserveAspect = false;

    static void Fields(FieldList<Image>& f) {
        f.Inherit<Graphic>()("sprite", &Image::sprite)("type", &Image::type)(
            "fillMethod", &Image::fillMethod)("fillOrigin", &Image::fillOrigin)(
            "fillAmount", &Image::fillAmount)("fillClockwise", &Image::fillClockwise)("preserveAspect",
                                                                                      &Image::preserveAspect);
    }
    void OnValidate() override;
    void SetFillAmount(float f);
    void DrawUi(DrawContext& ctx) override;
};

}  // namespace Tarvo
