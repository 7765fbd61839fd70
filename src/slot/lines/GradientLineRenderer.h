#pragma once
#include <memory>
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "slot/lines/SlotLineRenderer.h"

namespace Tarvo {

// A pay line of stretched strips whose colour runs across the width, with a disc at every joint. The two
// textures are baked once per gradient and shared by every line that uses it: a 243-line machine would
// otherwise hold 243 strips of 256 KB.
class GradientLineRenderer : public SlotLineRenderer {
public:
    static constexpr int StripWidth = 4096, StripHeight = 16, DiscSize = 32;

    // Colours evenly spaced across the line's width, edge to edge.
    std::vector<Color> gradient{Color{0.1f, 0.2f, 0.9f, 1}, Color{0.7f, 1, 1, 1}, Color{0.1f, 0.2f, 0.9f, 1}};
    MaterialPtr material;
    float width = 0.3f;
    bool useBehColor = true;
    int sortingOrder = 0;
    int sortingLayerID = 0;

    static void Fields(FieldList<GradientLineRenderer>& f) {
        using G = GradientLineRenderer;
        f("gradient", &G::gradient)("material", &G::material)("width", &G::width)(
            "useBehColor", &G::useBehColor)("sortingOrder", &G::sortingOrder)("sortingLayerID",
                                                                              &G::sortingLayerID);
    }

    struct Baked {
        std::shared_ptr<Texture> lineTexture;
        std::shared_ptr<Texture> dotTexture;
    };
    // The textures of a gradient, made on the first call and kept while any line uses them.
    static Baked Bake(const std::vector<Color>& gradient);
    static Color Evaluate(const std::vector<Color>& gradient, float t);

    void Create(LinesController* controller, LineBehavior& line) override;
    void LineFlashing(bool flashing) override;
    void LineBurn(bool burn, float burnDelay, std::function<void()> completeCallBack) override;
    void SetLineVisible(bool visible) override;
    void SetLineRenderOrder(int order);

    const std::vector<Ref<SpriteRenderer>>& Parts() const { return rend_; }

private:
    Baked baked_;
    std::vector<Ref<SpriteRenderer>> rend_;
};

}  // namespace Tarvo
