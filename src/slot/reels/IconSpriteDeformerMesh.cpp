/*
 * Swaps the tile's sprite renderer for a grid mesh once, in Start, then reshapes that mesh each
 * frame. Build keeps the flat grid in flat_, and Update works out every vertex afresh from it, so
 * the squeeze does not add up over time. A sprite given before Start waits in pending_ and is
 * applied there.
 */
#include "slot/reels/IconSpriteDeformerMesh.h"

#include <algorithm>
#include <cmath>

#include "platform/render/SpriteRenderer.h"
#include "slot/reels/SlotGroupBehavior.h"

namespace Tarvo {

void IconSpriteDeformerMesh::OnValidate() {
    effect = std::max(effect, 0.001f);  // it divides
    width = std::max(width, 1);
    height = std::max(height, 1);
    ppu = std::max(ppu, 0.001f);
}

void IconSpriteDeformerMesh::Start() {
    OnValidate();
    auto* reel = GetComponentInParent<SlotGroupBehavior>();
    centre_ = reel ? reel->transform().position() : transform().position();
    SpritePtr sprite = pending_;
    if (auto* sr = GetComponent<SpriteRenderer>()) {
        if (!sprite) sprite = sr->sprite;
        sortingOrder_ = sr->sortingOrder;
        sortingLayerID_ = sr->sortingLayerID;
        // Read before the sprite renderer goes, so that the mesh hides its back on the far side of
        // the drum too.
        bool cull = sr->cullBackFaces;
        sr->SetEnabled(false);
        Destroy(sr);
        auto& mr = gameObject().AddComponent<MeshRenderer>();
        mr.cullBackFaces = cull;
        renderer_ = &mr;
    } else {
        renderer_ = &gameObject().AddComponent<MeshRenderer>();
    }
    renderer_->sortingOrder = sortingOrder_;
    renderer_->sortingLayerID = sortingLayerID_;
    renderer_->material = std::make_shared<Material>();
    Build(sprite);
    SetSprite(sprite);
}

void IconSpriteDeformerMesh::Build(const SpritePtr& sprite) {
    // Sized once, from the first texture: 256 pixels at ppu 100 make 2.56 units. Later sprites are
    // fitted to the same mesh.
    if (sprite && sprite->texture) {
        mWidth = sprite->texture->Width() / ppu;
        mHeight = sprite->texture->Height() / ppu;
    }
    mesh_ = std::make_shared<Mesh>();
    flat_.clear();
    for (int j = 0; j <= height; ++j)
        for (int i = 0; i <= width; ++i) {
            float u = static_cast<float>(i) / width, v = static_cast<float>(j) / height;
            flat_.push_back({(u - 0.5f) * mWidth, (v - 0.5f) * mHeight, 0});
            mesh_->uv.push_back({u, v});
        }
    mesh_->vertices = flat_;
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i) {
            // A row holds width + 1 vertices: at width 10, cell 0 has corners 0, 11, 12 and 1.
            int v = j * (width + 1) + i;
            mesh_->triangles.insert(mesh_->triangles.end(),
                                    {v, v + width + 1, v + width + 2, v, v + width + 2, v + 1});
        }
    if (renderer_) renderer_->mesh = mesh_;
}

void IconSpriteDeformerMesh::SetSprite(const SpritePtr& sprite) {
    pending_ = sprite;
    if (!renderer_ || !renderer_->material) return;
    renderer_->material->SetTexture("_MainTex", sprite ? sprite->texture : nullptr);
}

void IconSpriteDeformerMesh::Update() {
    if (!mesh_) return;
    // centre_ is a fixed world point, so it is brought into the moving tile's space each frame.
    // With effect 10, a vertex 5 units off gets t = 0.5 and keeps 0.9 of its x and 0.85 of its y.
    Vector3 c = transform().InverseTransformPoint(centre_);
    for (size_t k = 0; k < flat_.size(); ++k) {
        Vector3 p = flat_[k];
        float t = std::abs((c.y - p.y) / effect);
        mesh_->vertices[k] = {p.x * Mathf::Lerp(1, 0.8f, t), p.y * Mathf::Lerp(1, 0.7f, t), p.z};
    }
}

TARVO_COMPONENT(IconSpriteDeformerMesh);

}  // namespace Tarvo
