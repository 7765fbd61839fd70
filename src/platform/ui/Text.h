#pragma once
#include <memory>
#include <string>

#include "platform/render/TextAnchor.h"
#include "platform/render/TextRasterizer.h"
#include "platform/ui/Graphic.h"

namespace Tarvo {

// A text on a canvas, placed inside the element's rectangle by its alignment, wrapped to its width.
class Text : public Graphic {
public:
    enum class Overflow { Wrap = 0, Overflow = 1 };

    std::string text;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool bold = false;
    Overflow horizontalOverflow = Overflow::Wrap;
    // One line drawn smaller when it is wider or taller than the element (an amount in its box).
    bool shrinkToFit = false;

    Text() { color = {0.2f, 0.2f, 0.2f, 1}; }
    static void Fields(FieldList<Text>& f) {
        f.Inherit<Graphic>()("text", &Text::text)("fontSize", &Text::fontSize)("alignment", &Text::alignment)(
            "bold", &Text::bold)("horizontalOverflow", &Text::horizontalOverflow)("shrinkToFit",
                                                                                  &Text::shrinkToFit);
    }
    void OnValidate() override;
    void DrawUi(DrawContext& ctx) override;
    // The drawn text's size in pixels (0, 0 for none).
    Vector2 RenderedSize();
    // The size the text was last drawn at, in the element's units (smaller than rendered when shrunk).
    Vector2 DrawnSize() const { return drawn_; }
    // Where the text was last drawn, in world space, counter-clockwise from the lower-left (all zero when
    // nothing was drawn). Wrapped lines that run past the element's rectangle are inside it: a layout can be
    // checked against what the player sees.
    void GetDrawnWorldCorners(Vector3 (&corners)[4]) const;

private:
    std::shared_ptr<Texture> Rendered();
    std::shared_ptr<Texture> texture_;
    std::string shown_;
    TextStyle style_;
    Vector2 drawn_;
    Vector3 drawnCorners_[4];
};

}  // namespace Tarvo
