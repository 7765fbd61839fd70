#pragma once
#include <functional>
#include <vector>

#include "platform/engine/Core.h"
#include "platform/render/SpriteRenderer.h"

namespace Tarvo {

class LinesController;
class LineBehavior;
class LineCreator;
class RayCaster;

// How a pay line draws itself. A line is hidden normally, burns in briefly when selected and flashes
// during the win show.
class SlotLineRenderer : public Component {
public:
    static constexpr int BurnFrames = 15;

    Ref<LinesController> linesController;
    Ref<LineBehavior> lineBehavior;
    std::vector<Ref<RayCaster>> rayCasters;
    Ref<LineCreator> lineCreator;

    virtual void Create(LinesController* controller, LineBehavior& line);
    virtual void LineFlashing(bool) {}
    virtual void LineBurn(bool, float, std::function<void()>) {}
    virtual void SetLineVisible(bool) {}

    // 1, 2, ..., 10, 0, 1, ...: each new line draws above the one before, cycling every 11 lines.
    static int GetNextAddSortingOrder();
    static void ResetAddSortingOrder() { AddSortingOrder = 0; }

    // The world points the line runs through: the path component's when it has one, else the non-empty
    // probes in reel order.
    const std::vector<Vector3>& Path() const { return path_; }

    void OnDestroy() override;

protected:
    static inline int AddSortingOrder = 0;
    std::vector<Vector3> path_;
    bool burnCancel = false;
    std::vector<Color> colors;  // the drawn parts' own colours, restored after flashing

    // The flashing every variant shares: alpha (1 + cos v) / 2 over a cycle of 1 s.
    void StartFlashing(std::function<void(float)> setAlphaFactor);
    void StopFlashing();
    // Solid and gradient burn: visible for up to BurnFrames while the line stays selected.
    void BurnShowing(bool burn, std::function<void()> completeCallBack);
    // Sprite parts at their own colours with alpha times k.
    void FadeSprites(const std::vector<Ref<SpriteRenderer>>& parts, float k) const;
    // Stops a flash, then starts one over the given fade when asked.
    void Flash(bool flashing, std::function<void(float)> fade);
    bool LineSelected() const;

private:
    Routine ShowBurn(std::function<void()> completeCallBack);
};

}  // namespace Tarvo
