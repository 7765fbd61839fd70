#pragma once
#include <memory>

#include "platform/engine/Core.h"
#include "platform/render/Mesh.h"
#include "platform/render/Sprite.h"

namespace Tarvo {

// A symbol drawn as a grid mesh whose middle bulges and shrinks in turn, the way a reel tile's deformer
// mesh pinches symbols towards the drum's edges.
class GalleryWaveMesh : public Component {
public:
    SpritePtr sprite;
    int columns = 10, rows = 6;
    float size = 1.6f;
    float amount = 0.25f;  // how far the middle swells, as a part of the size
    int sortingOrder = 5;

    static void Fields(FieldList<GalleryWaveMesh>& f) {
        f("sprite", &GalleryWaveMesh::sprite)("columns", &GalleryWaveMesh::columns)(
            "rows", &GalleryWaveMesh::rows)("size", &GalleryWaveMesh::size)(
            "amount", &GalleryWaveMesh::amount)("sortingOrder", &GalleryWaveMesh::sortingOrder);
    }
    void OnValidate() override;
    void Awake() override;
    void Update() override;

private:
    void Shape(float phase);
    std::shared_ptr<Mesh> mesh_;
};

}  // namespace Tarvo
