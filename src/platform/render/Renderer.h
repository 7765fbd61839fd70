#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/render/Material.h"

namespace Tarvo {

class DrawContext;

// Base of everything drawn in world space. The camera draws renderers by sorting layer, then order, then
// the farther first; ties keep the order they were made in.
class Renderer : public Component {
public:
    int sortingLayerID = 0;
    int sortingOrder = 0;
    MaterialPtr material;

    static void Fields(FieldList<Renderer>& f) {
        f("sortingLayerID", &Renderer::sortingLayerID)("sortingOrder", &Renderer::sortingOrder)(
            "material", &Renderer::material);
    }

    // The renderers that exist (awake and not destroyed), in the order they were made.
    static const std::vector<Renderer*>& All();
    virtual void Draw(DrawContext& ctx) = 0;
    Color MaterialColor() const { return material ? material->color : Color::White(); }

    void Awake() override;
    void OnDestroy() override;
    ~Renderer() override;

private:
    bool listed_ = false;
};

}  // namespace Tarvo
