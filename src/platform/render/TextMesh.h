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

    static void Fields(FieldList<TextMesh>& f) {
        f.Inherit<Renderer>()("text", &TextMesh::text)("fontSize", &TextMesh::fontSize)(
            "characterSize", &TextMesh::characterSize)("anchor", &TextMesh::anchor)(
            "alignment", &TextMesh::alignment)("color", &TextMesh::color)("bold", &TextMesh::bold);
    }
    void OnValidate() override;
    void Draw(DrawContext& ctx) override;

private:
    std::shared_ptr<Texture> texture_;
    std::string shown_;
    TextStyle style_;
};

}  // namespace Tarvo
