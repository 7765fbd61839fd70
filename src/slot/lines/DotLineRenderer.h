#pragma once
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "slot/lines/SlotLineRenderer.h"

namespace Tarvo {

// A pay line as a row of dots; burning runs a short train of lit dots along it.
class DotLineRenderer : public SlotLineRenderer {
public:
    // Dots switched per frame while burning: 30 dots take 10 frames to light and 10 more to go
    // out.
    static constexpr int DotsPerStep = 3;

    SpritePtr dotSprite;
    MaterialPtr material;
    int sortingOrder = 0;
    float dotDistance = 2.0f;
    int sortingLayerID = 0;

    static void Fields(FieldList<DotLineRenderer>& f) {
        using D = DotLineRenderer;
        f("dotSprite", &D::dotSprite)("material", &D::material)("sortingOrder", &D::sortingOrder)(
            "dotDistance", &D::dotDistance)("sortingLayerID", &D::sortingLayerID);
    }

    void Create(LinesController* controller, LineBehavior& line) override;
    void LineFlashing(bool flashing) override;
    void LineBurn(bool burn, float burnDelay, std::function<void()> completeCallBack) override;
    void SetLineVisible(bool visible) override;
    void SetLineRenderOrder(int order);
    // Where the dots of a path go: each segment gets about one dot per dotDistance, ends included, shared
    // joints once (the gallery's dot line draws the same).
    static std::vector<Vector3> DotPositions(const std::vector<Vector3>& path, float dotDistance);

    int DotsCount() const { return static_cast<int>(rend_.size()); }
    // Filled anew by each Create. An entry can turn null if its sprite is destroyed, so test it
    // before use.
    const std::vector<Ref<SpriteRenderer>>& Dots() const { return rend_; }

private:
    Routine Burn(int step, std::function<void()> completeCallBack);
    std::vector<Ref<SpriteRenderer>> rend_;
};

}  // namespace Tarvo
