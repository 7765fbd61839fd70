#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/LiveList.h"
#include "platform/render/Material.h"

namespace Tarvo {

class DrawContext;

// Base of everything drawn in world space. The camera draws renderers by sorting layer, then order, then
// the farther first; ties keep the order they were made in.
class Renderer : public Component, public LiveList<Renderer> {
public:
    int sortingLayerID = 0;
    int sortingOrder = 0;
    MaterialPtr material;
    // Faces turned away from the camera are not drawn (tiles on the far side of a turning drum).
    bool cullBackFaces = false;

    static void Fields(FieldList<Renderer>& f) {
        f("sortingLayerID", &Renderer::sortingLayerID)("sortingOrder", &Renderer::sortingOrder)(
            "material", &Renderer::material)("cullBackFaces", &Renderer::cullBackFaces);
    }

    virtual void Draw(DrawContext& ctx) = 0;
    Color MaterialColor() const { return material ? material->color : Color::White(); }

    // Subclasses that override these call them: they keep the renderer in All().
    void Awake() override { Join(this); }
    void OnDestroy() override { Leave(this); }
    ~Renderer() override { Leave(this); }  // also when torn down without OnDestroy
};

}  // namespace Tarvo
