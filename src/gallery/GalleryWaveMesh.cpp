/*
 * Builds a flat grid once, then rewrites its vertex positions every frame. The uv values stay
 * fixed and also serve as the rest shape, so each frame is computed afresh and no error builds up.
 */
#include "gallery/GalleryWaveMesh.h"

#include <algorithm>
#include <cmath>

#include "platform/render/MeshRenderer.h"

namespace Tarvo {

void GalleryWaveMesh::OnValidate() {
    // At least one cell each way, since the uv values are divided by these counts.
    columns = std::clamp(columns, 1, 64);
    rows = std::clamp(rows, 1, 64);
}

void GalleryWaveMesh::Awake() {
    mesh_ = std::make_shared<Mesh>();
    for (int j = 0; j <= rows; ++j)
        for (int i = 0; i <= columns; ++i)
            mesh_->uv.push_back({static_cast<float>(i) / columns, static_cast<float>(j) / rows});
    mesh_->vertices.resize(mesh_->uv.size());
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < columns; ++i) {
            // A row holds columns + 1 vertices. With 10 columns, cell (2, 1) starts at 13 and its
            // two triangles use 13, 24, 25 and 13, 25, 14.
            int v = j * (columns + 1) + i;
            mesh_->triangles.insert(mesh_->triangles.end(),
                                    {v, v + columns + 1, v + columns + 2, v, v + columns + 2, v + 1});
        }
    auto& mr = gameObject().AddComponent<MeshRenderer>();
    mr.mesh = mesh_;
    mr.material = std::make_shared<Material>();
    if (sprite) mr.material->mainTexture = sprite->texture;
    mr.sortingOrder = sortingOrder;
    Shape(0);
}

void GalleryWaveMesh::Shape(float phase) {
    // With amount 0.25 the middle row's width swings between 0.75 and 1.25 times its rest width.
    float swell = amount * std::sin(phase);
    for (size_t k = 0; k < mesh_->uv.size(); ++k) {
        Vector2 t = mesh_->uv[k];
        float x = (t.x - 0.5f) * size, y = (t.y - 0.5f) * size;
        // rows near the middle widen, the top and bottom narrow
        float across = 1 + swell * std::cos((t.y - 0.5f) * kPi);
        mesh_->vertices[k] = {x * across, y, 0};
    }
}

void GalleryWaveMesh::Update() { Shape(Time::time() * 2); }

TARVO_COMPONENT(GalleryWaveMesh);

}  // namespace Tarvo
