#pragma once
#include <vector>

#include "platform/render/RenderDevice.h"
#include "platform/render/Renderer.h"

namespace Tarvo {

// A polyline with a width and a colour that run from start to end, facing the camera. The material's
// texture, if any, is stretched along the line (u) and across it (v).
class LineRenderer : public Renderer {
public:
    std::vector<Vector3> positions;
    bool useWorldSpace = true;  // else the points are in the object's own space
    float startWidth = 0.1f, endWidth = 0.1f;
    Color startColor = Color::White(), endColor = Color::White();

    static void Fields(FieldList<LineRenderer>& f) {
        f.Inherit<Renderer>()("positions", &LineRenderer::positions)(
            "useWorldSpace", &LineRenderer::useWorldSpace)("startWidth", &LineRenderer::startWidth)(
            "endWidth", &LineRenderer::endWidth)("startColor", &LineRenderer::startColor)(
            "endColor", &LineRenderer::endColor);
    }
    void SetPositions(std::vector<Vector3> points) { positions = std::move(points); }
    int positionCount() const { return static_cast<int>(positions.size()); }
    void SetWidth(float start, float end) { startWidth = start, endWidth = end; }
    void SetColors(Color start, Color end) { startColor = start, endColor = end; }

    void Draw(DrawContext& ctx) override;

private:
    std::vector<DrawVertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace Tarvo
