#pragma once
#include <memory>

#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace Tarvo {

// Draws a mesh on the object's transform with its material's texture and tint.
class MeshRenderer : public Renderer {
public:
    std::shared_ptr<Mesh> mesh;

    static void Fields(FieldList<MeshRenderer>& f) { f.Inherit<Renderer>(); }
    void Draw(DrawContext& ctx) override;

private:
    std::vector<Vector3> world_;
    std::vector<Vector2> uv_;
};

}  // namespace Tarvo
