#pragma once
#include <vector>

#include "platform/engine/Core.h"

namespace Tarvo {

class LineBehavior;
class RayCaster;
class SlotControls;
class SpinMachine;

// A machine's pay lines: the scene's own, or every line through the reels' probes (a machine paying all
// ways). The lines played are always the first n by number, n being the panel's count.
class LinesController : public Component {
public:
    Ref<SpinMachine> slot;
    Ref<SlotControls> controls;
    bool createAllPossibleLines = false;
    bool selectAllLines = false;
    Template slotLineRendererPrefab;
    bool burnLinesAtStart = false;
    Template winTextPrefab;
    bool showWinText = false;
    float burnDelay = 0;

    static void Fields(FieldList<LinesController>& f);

    const std::vector<Ref<LineBehavior>>& Lines() const { return lines_; }
    int LinesCount() const { return static_cast<int>(lines_.size()); }
    bool Ready() const { return ready_; }

    void SelectAllLines(bool burn);
    void SelectFirstLine(bool burn);
    void LineButton_Click(LineBehavior& line);
    void SetControlActivity(bool activity);
    void ChangeSelectedLinesHandler(int newCount, bool burn);

    // Every choice of one probe per reel, the last reel turning fastest; a reel with no probes takes no part
    // (0). Counts that are all 0 give no line.
    static std::vector<std::vector<int>> CreateRCCombos(const std::vector<int>& counts);
    LineBehavior& CreateLine(const std::vector<RayCaster*>& raycasters, int number);

    void Start() override;

private:
    void CollectLines();

    std::vector<Ref<LineBehavior>> lines_;
    bool generated_ = false;
    bool ready_ = false;
    Subscription onLines_;
};

}  // namespace Tarvo
