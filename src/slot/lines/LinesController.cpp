/*
 * Builds or collects the pay lines and keeps the selected ones a prefix of the list sorted by
 * number. The line buttons, SelectAllLines and SelectFirstLine only hand a count to SlotControls;
 * the handler of its ChangeSelectedLinesEvent is the one place here that calls Select or DeSelect.
 * For that reason Start subscribes first, then gathers the lines and runs InitStart on them, and
 * makes the first selection last.
 */
#include "slot/lines/LinesController.h"

#include <algorithm>

#include "slot/controls/SlotControls.h"
#include "slot/controls/SpinMachine.h"
#include "slot/lines/LineBehavior.h"
#include "slot/lines/LineButtonBehavior.h"
#include "slot/reels/RayCaster.h"

namespace Tarvo {

TARVO_COMPONENT(LinesController);

void LinesController::Fields(FieldList<LinesController>& f) {
    using L = LinesController;
    f("slot", &L::slot)("controls", &L::controls)("createAllPossibleLines", &L::createAllPossibleLines)(
        "selectAllLines", &L::selectAllLines)("slotLineRendererPrefab", &L::slotLineRendererPrefab)(
        "burnLinesAtStart", &L::burnLinesAtStart)("winTextPrefab", &L::winTextPrefab)(
        "showWinText", &L::showWinText)("burnDelay", &L::burnDelay);
}

// Counts like an odometer over 1-based probe indices: {2, 0, 2} gives 1 0 1, 1 0 2, 2 0 1, 2 0 2.
// The number of rows is the product of the non-zero counts, so five reels of 3 probes give 243
// lines.
std::vector<std::vector<int>> LinesController::CreateRCCombos(const std::vector<int>& counts) {
    std::vector<std::vector<int>> out;
    std::vector<int> cur(counts.size());
    bool any = false;
    for (size_t i = 0; i < counts.size(); ++i) {
        cur[i] = counts[i] > 0 ? 1 : 0;
        any = any || counts[i] > 0;
    }
    if (!any) return out;  // a line through no reel would match anything
    out.push_back(cur);
    for (;;) {
        // Looks for the rightmost reel that can still step. A reel without probes sits at 0 >= 0
        // and is passed over; when no reel is left, every combination is out.
        int i = static_cast<int>(counts.size()) - 1;
        while (i >= 0 && cur[i] >= counts[i]) --i;
        if (i < 0) break;
        ++cur[i];
        for (size_t j = i + 1; j < counts.size(); ++j)
            if (cur[j] > 0) cur[j] = 1;
        out.push_back(cur);
    }
    return out;
}

LineBehavior& LinesController::CreateLine(const std::vector<RayCaster*>& raycasters, int number) {
    GameObject& go = GameObject::Create("Line " + std::to_string(number), &transform());
    auto& line = go.AddComponent<LineBehavior>();
    line.rayCasters.assign(raycasters.begin(), raycasters.end());
    line.number = number;
    return line;
}

void LinesController::Start() {
    if (SlotControls* c = controls.get())
        onLines_ = c->ChangeSelectedLinesEvent.Subscribe(
            [this](int n, bool burn) { ChangeSelectedLinesHandler(n, burn); });
    if (createAllPossibleLines && slot) {
        for (LineBehavior* l : GetComponentsInChildren<LineBehavior>(true)) Destroy(l->gameObject());
        int reels = slot->ReelsCount();
        std::vector<std::vector<RayCaster*>> probes(reels);
        std::vector<int> counts(reels);
        for (int r = 0; r < reels; ++r) {
            probes[r] = slot->ReelProbes(r);
            counts[r] = static_cast<int>(probes[r].size());
        }
        auto combos = CreateRCCombos(counts);
        for (size_t k = 0; k < combos.size(); ++k) {
            std::vector<RayCaster*> line(reels, nullptr);
            // Entries are 1-based, so 2 picks probes[j][1], and 0 leaves the reel's place null.
            for (int j = 0; j < reels; ++j)
                if (combos[k][j] > 0) line[j] = probes[j][combos[k][j] - 1];
            CreateLine(line, static_cast<int>(k) + 1);
        }
        generated_ = true;
    }
    CollectLines();
    for (auto& l : lines_) l->InitStart(slot.get(), this, slotLineRendererPrefab, false);
    // Set before the first selection, so code reacting to that change already finds Ready() true.
    ready_ = true;
    if (selectAllLines)
        SelectAllLines(burnLinesAtStart);
    else
        SelectFirstLine(burnLinesAtStart);
}

void LinesController::CollectLines() {
    lines_.clear();
    // Start may have just asked for the scene's own lines to be destroyed, and the search can
    // still find them, so marked ones are left out.
    for (LineBehavior* l : GetComponentsInChildren<LineBehavior>(true))
        if (!l->gameObject().DestroyRequested()) lines_.emplace_back(l);
    // The handler selects by index, so this order decides which lines play first; lines with equal
    // numbers keep the order they were found in.
    std::stable_sort(
        lines_.begin(), lines_.end(),
        [](const Ref<LineBehavior>& a, const Ref<LineBehavior>& b) { return a->number < b->number; });
}

void LinesController::SelectFirstLine(bool burn) {
    if (controls) controls->SetSelectedLinesCount(1, burn);
}

void LinesController::SelectAllLines(bool burn) {
    if (lines_.empty()) return;
    // With generated lines an existing selection is respected: a single selected line is enough to
    // leave the count as it is.
    if (generated_)
        for (auto& l : lines_)
            if (l && l->IsSelected()) return;
    if (controls) controls->SetSelectedLinesCount(LinesCount(), burn);
}

void LinesController::LineButton_Click(LineBehavior& line) {
    LineButtonBehavior* b = line.LineButton();
    if (b && !b->interactable) return;
    if (controls) controls->SetSelectedLinesCount(line.IsSelected() ? line.number - 1 : line.number, true);
}

void LinesController::SetControlActivity(bool activity) {
    for (LineButtonBehavior* b : GetComponentsInChildren<LineButtonBehavior>(true))
        b->interactable = activity;
}

void LinesController::ChangeSelectedLinesHandler(int newCount, bool burn) {
    // A count above the number of lines is capped, and one of 0 or less deselects them all.
    int n = std::min(newCount, LinesCount());
    for (int i = 0; i < LinesCount(); ++i) {
        LineBehavior* l = lines_[i].get();
        if (!l) continue;
        // Lines already in the right state are skipped, so going from 3 to 5 burns only the fourth
        // and fifth.
        if (i < n && !l->IsSelected())
            l->Select(burn, burnDelay);
        else if (i >= n && l->IsSelected())
            l->DeSelect();
    }
}

}  // namespace Tarvo
