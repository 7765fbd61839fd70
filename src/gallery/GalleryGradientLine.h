#pragma once
#include <vector>

#include "platform/engine/Core.h"
#include "platform/render/Sprite.h"

namespace Tarvo {

// A pay line drawn from two textures made at run time: a strip whose colour runs across the line's width,
// stretched from joint to joint, and a disc of the same colours at every joint.
class GalleryGradientLine : public Component {
public:
    std::vector<Vector3> points;  // local to this object
    Color edgeColor{0.1f, 0.2f, 0.9f, 1};
    Color centerColor{0.6f, 1, 1, 1};
    float width = 0.3f;
    int sortingOrder = 20;

    static void Fields(FieldList<GalleryGradientLine>& f) {
        f("points", &GalleryGradientLine::points)("edgeColor", &GalleryGradientLine::edgeColor)(
            "centerColor", &GalleryGradientLine::centerColor)("width", &GalleryGradientLine::width)(
            "sortingOrder", &GalleryGradientLine::sortingOrder);
    }
    void Awake() override;

    // The gradient at t in 0..1 across the width: edge, centre, edge.
    Color At(float t) const;
    static std::shared_ptr<Texture> MakeStrip(const GalleryGradientLine& g);  // 4096 x 16
    static std::shared_ptr<Texture> MakeDisc(const GalleryGradientLine& g);   // 32 x 32
};

}  // namespace Tarvo
