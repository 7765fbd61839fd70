/*
 * Declares the polyline variant of the line renderer, whose look is set by a few fields. Create
 * reads them once, so changing them later does not alter parts already built.
 */
#pragma once
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "slot/lines/SlotLineRenderer.h"

namespace Tarvo {

// A pay line as one polyline through its probes, with an optional wider, fainter halo under it.
class SolidLineRenderer : public SlotLineRenderer {
public:
    float width = 0.15f;
    MaterialPtr material;
    // When false the line is white instead of taking its lineInfoColor.
    bool useBehColor = true;
    // Create adds 0 to 10 from the shared counter, so a value of 5 ends up between 5 and 15.
    int sortingOrder = 0;
    int sortingLayerID = 0;
    bool addLineRenderer = false;

    static void Fields(FieldList<SolidLineRenderer>& f) {
        using S = SolidLineRenderer;
        f("width", &S::width)("material", &S::material)("useBehColor", &S::useBehColor)(
            "sortingOrder", &S::sortingOrder)("sortingLayerID", &S::sortingLayerID)("addLineRenderer",
                                                                                    &S::addLineRenderer);
    }

    void Create(LinesController* controller, LineBehavior& line) override;
    void LineFlashing(bool flashing) override;
    void LineBurn(bool burn, float burnDelay, std::function<void()> completeCallBack) override;
    void SetLineVisible(bool visible) override;
    // Puts the halo one step below the given order, so it stays behind the main line.
    void SetLineRenderOrder(int order);

    LineRenderer* Main() const { return rend_.get(); }
    LineRenderer* Halo() const { return halo_.get(); }

private:
    // Empty until Create runs, and halo_ stays empty without addLineRenderer, so each is tested
    // before use.
    Ref<LineRenderer> rend_, halo_;
};

}  // namespace Tarvo
