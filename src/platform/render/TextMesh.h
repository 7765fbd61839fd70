#pragma once
#include <memory>
#include <string>

#include "platform/render/Renderer.h"
#include "platform/render/TextAnchor.h"
#include "platform/render/TextRasterizer.h"

namespace Tarvo {

// A text label in world space (a win amount over a pay line). One line is about fontSize x characterSize / 10
// world units tall; it is rasterised at the size it shows on screen, so it stays sharp.
class TextMesh : public Renderer {
public:
    std::string text;
    int fontSize = 13;
    float characterSize = 1;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    TextAlign alignment = TextAlign::Center;
    Color color = Color::White();
    bool bold = false;
    // The widest the text may be drawn, in the object's own units (its box); a longer text is drawn
    // smaller to fit. 0: no limit.
    float maxWidth = 0;

    static void Fields(FieldList<TextMesh>& f) {
        f.Inherit<Renderer>()("text", &TextMesh::text)("fontSize", &TextMesh::fontSize)(
            "characterSize", &TextMesh::characterSize)("anchor", &TextMesh::anchor)(
            "alignment", &TextMesh::alignment)("color", &TextMesh::color)("bold", &TextMesh::bold)(
            "maxWidth", &TextMesh::maxWidth);
    }
    void OnValidate() override;
    void Draw(DrawContext& ctx) override;
    // The size the text was last drawn at, in the object's own units.
    Vector2 DrawnSize() const { return drawn_; }

private:
    std::shared_ptr<Texture> texture_;
    std::string shown_;
    TextStyle style_;
    Vector2 drawn_;
};

}  // namespace Tarvo
