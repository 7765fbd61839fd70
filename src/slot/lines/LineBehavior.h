#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Core.h"
#include "platform/render/TextMesh.h"
#include "slot/WinData.h"

namespace Tarvo {

class LinesController;
class LineButtonBehavior;
class RayCaster;
class SlotLineRenderer;
class SpinMachine;

// One pay line: a probe per reel (an empty one means the reel takes no part), its number, its renderer and
// the win the last search found on it.
class LineBehavior : public Component {
public:
    int number = 0;
    std::vector<Ref<RayCaster>> rayCasters;
    Color lineInfoColor = Color::White();
    Color lineInfoBGColor{0, 0, 1, 1};

    static void Fields(FieldList<LineBehavior>& f);

    Event<bool> ChangeSelectionEvent;
    std::shared_ptr<const WinData> win;

    bool IsSelected() const { return selected_; }
    bool IsWinningLine() const { return win != nullptr; }
    int WonCoins() const { return win ? win->Pay() : 0; }
    int WonSpins() const { return win ? win->FreeSpins() : 0; }
    SlotLineRenderer* Renderer() const { return sLR.get(); }
    LineButtonBehavior* LineButton() const { return lineButton_.get(); }
    TextMesh* WinText() const { return winText.get(); }

    void InitStart(SpinMachine* slot, LinesController* linesController, const Template& lineRendererPrefab,
                   bool useLinesControllerMaterial);
    void Select(bool burn, float burnDelay);
    void DeSelect();
    void LineBurn(bool burn, float burnDelay, std::function<void()> completeCallBack);
    void LineFlashing(bool flashing);
    void SetLineVisible(bool visible);
    void ResetLineWinning() { win.reset(); }
    void ShowWinSymbolsParticles(bool activate);
    // Every win symbol shows its win object for `tag` for `playTime` seconds, all at once; then the symbols
    // come back and comleteCallBack gets the win (nothing without one, at once).
    void LineWinPlay(const std::string& tag, float playTime,
                     std::function<void(std::shared_ptr<const WinData>)> comleteCallBack);
    void LineWinCancel();
    bool IsWinTweenComplete() const { return winTweenComplete_; }

    // Where the win label goes: the middle of the non-empty probes (none without any).
    bool MiddlePoint(Vector3& out) const;

private:
    void LineButton_Click();

    Ref<SpinMachine> slot_;
    Ref<LinesController> linesController_;
    Ref<SlotLineRenderer> sLR;
    Ref<LineButtonBehavior> lineButton_;
    Ref<TextMesh> winText;
    bool selected_ = false;
    bool winTweenComplete_ = true;
    Subscription buttonDown_, buttonRefresh_;
};

}  // namespace Tarvo
