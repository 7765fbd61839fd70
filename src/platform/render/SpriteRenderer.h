#pragma once
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace Tarvo {

// Draws a sprite on the object's transform, in 3-D: a tile turned about its horizontal axis looks shorter.
class SpriteRenderer : public Renderer {
public:
    SpritePtr sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;

    static void Fields(FieldList<SpriteRenderer>& f) {
        f.Inherit<Renderer>()("sprite", &SpriteRenderer::sprite)("color", &SpriteRenderer::color)(
            "flipX", &SpriteRenderer::flipX)("flipY", &SpriteRenderer::flipY);
    }
    void Draw(DrawContext& ctx) override;
    // The sprite's four corners in world space, counter-clockwise from the bottom-left (flips not applied).
    bool WorldCorners(Vector3 (&out)[4]) const;
};

}  // namespace Tarvo
