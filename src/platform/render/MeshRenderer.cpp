#include "platform/render/MeshRenderer.h"

#include "platform/engine/GameObject.h"
#include "platform/render/DrawContext.h"

namespace Tarvo {

void MeshRenderer::Draw(DrawContext& ctx) {
    if (!mesh || mesh->vertices.empty() || mesh->triangles.empty()) return;
    Matrix4x4 m = transform().localToWorldMatrix();
    world_.resize(mesh->vertices.size());
    uv_.resize(mesh->vertices.size());
    for (size_t i = 0; i < mesh->vertices.size(); ++i) {
        world_[i] = m.MultiplyPoint(mesh->vertices[i]);
        Vector2 t = i < mesh->uv.size() ? mesh->uv[i] : Vector2{};
        uv_[i] = {t.x, 1 - t.y};  // mesh v runs up, texture rows down
    }
    // indices past the vertices would read outside them: such a mesh is not drawn
    for (int i : mesh->triangles)
        if (i < 0 || static_cast<size_t>(i) >= world_.size()) return;
    const Texture* tex = material ? material->mainTexture.get() : nullptr;
    ctx.Triangles(tex, world_, uv_, mesh->colors, MaterialColor(), mesh->triangles, cullBackFaces);
}

TARVO_COMPONENT(MeshRenderer);

}  // namespace Tarvo
