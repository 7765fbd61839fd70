#pragma once
#include <memory>
#include <vector>

#include "platform/engine/Core.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Sprite.h"

namespace Tarvo {

// Draws a tile's symbol as a grid mesh instead of a sprite, squeezed the farther it is from the reel's
// centre, so symbols look rounder on the drum.
class IconSpriteDeformerMesh : public Component {
public:
    float effect = 10;  // the height over which the squeeze builds up, world units
    int width = 10;     // grid cells
    int height = 3;
    float mWidth = 1, mHeight = 1;  // the mesh's size, from the sprite
    float ppu = 100;

    static void Fields(FieldList<IconSpriteDeformerMesh>& f) {
        f("effect", &IconSpriteDeformerMesh::effect)("width", &IconSpriteDeformerMesh::width)(
            "height", &IconSpriteDeformerMesh::height)("ppu", &IconSpriteDeformerMesh::ppu);
    }
    void OnValidate() override;
    void Start() override;
    void Update() override;

    // The picture on the mesh (a symbol's sharp or blurred sprite).
    void SetSprite(const SpritePtr& sprite);
    int SortingOrder() const { return renderer_ ? renderer_->sortingOrder : sortingOrder_; }
    int SortingLayerID() const { return renderer_ ? renderer_->sortingLayerID : sortingLayerID_; }
    MeshRenderer* meshRenderer() const { return renderer_.get(); }
    const Mesh* mesh() const { return mesh_.get(); }

private:
    void Build(const SpritePtr& sprite);

    Vector3 centre_;
    std::shared_ptr<Mesh> mesh_;
    std::vector<Vector3> flat_;  // the undeformed grid
    Ref<MeshRenderer> renderer_;
    SpritePtr pending_;
    int sortingOrder_ = 0, sortingLayerID_ = 0;
};

}  // namespace Tarvo
