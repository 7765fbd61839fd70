/*
 * Runs the pay-table window: switches between its tabs and lays out one small grid per pay line.
 * ShowLinesOf stores two sources that read the lines and reel probes on demand, and RefreshWindow,
 * when automatic creation is on, draws from them before showing the current tab. Each build
 * replaces the grids of the previous one, which grids_ keeps track of. PayLineHelper sizes each
 * grid, and the layout here then uses that size to place it.
 */
#include "slot/winshow/PayTableController.h"

#include <algorithm>

#include "slot/controls/SpinMachine.h"
#include "slot/lines/LineBehavior.h"
#include "slot/lines/LinesController.h"
#include "slot/reels/RayCaster.h"

namespace Tarvo {

TARVO_COMPONENT(PayTableController);

void PayTableController::RefreshWindow() {
    if (createPayLinesAuto) CreatePayLinesInfo();
    SetActiveTab(currTabIndex);
}

void PayTableController::Page(int step) {
    const int n = static_cast<int>(tabs.size());
    if (n == 0) return;
    // The second modulo handles steps below zero: with three tabs, going back from tab 0 gives -1,
    // then 2, the last tab.
    currTabIndex = ((currTabIndex + step) % n + n) % n;
    SetActiveTab(currTabIndex);
}

void PayTableController::NextTab_Click() { Page(1); }
void PayTableController::PrevTab_Click() { Page(-1); }

void PayTableController::SetActiveTab(int index) {
    if (tabs.empty()) return;
    // An index out of range shows the nearest tab; currTabIndex itself is not changed here.
    index = std::clamp(index, 0, static_cast<int>(tabs.size()) - 1);
    for (int i = 0; i < static_cast<int>(tabs.size()); ++i)
        if (tabs[i]) tabs[i]->SetActive(i == index);
}

// Draws nothing yet. The sources hold references and are evaluated at each build, so they give the
// lines and reels of that moment, or an empty list once their object is gone.
void PayTableController::ShowLinesOf(Ref<LinesController> lines, Ref<SpinMachine> machine) {
    linesSource = [lines] {
        std::vector<PayLineCells> out;
        if (!lines) return out;
        for (auto& l : lines->Lines()) {
            if (!l) continue;
            PayLineCells c{l->gameObject().name, {}, l->lineInfoColor, l->lineInfoBGColor, l->number};
            // Empty probes are kept, because a probe's position in the list is its reel number.
            for (auto& p : l->rayCasters) c.probes.push_back(p.get());
            out.push_back(std::move(c));
        }
        return out;
    };
    reelsSource = [machine] {
        std::vector<std::vector<const Object*>> out;
        if (!machine) return out;
        for (int r = 0; r < machine->ReelsCount(); ++r) {
            out.emplace_back();
            for (RayCaster* p : machine->ReelProbes(r)) out.back().push_back(p);
        }
        return out;
    };
}

void PayTableController::CreatePayLinesInfo() {
    if (!linesSource || !reelsSource) return;
    CreatePayLinesInfo(linesSource(), reelsSource());
}

void PayTableController::CreatePayLinesInfo(std::vector<PayLineCells> lines,
                                            const std::vector<std::vector<const Object*>>& reels) {
    // Old grids go before the checks below, so they are removed even when no new ones can be
    // built.
    for (auto& g : grids_)
        if (g) Destroy(&g->gameObject());
    grids_.clear();
    if (!payLinesGridParent || !payLineHelperPrefab.valid()) return;
    // Names compare as text, so "Line10" comes before "Line2"; equal names keep their source
    // order.
    std::stable_sort(lines.begin(), lines.end(),
                     [](const PayLineCells& a, const PayLineCells& b) { return a.name < b.name; });
    Transform* parent = &payLinesGridParent->transform();
    const float width = payLinesGridParent->size().x;
    float x = 0, y = 0, rowHeight = 0;
    std::vector<RectTransform*> row;
    // Each full row of grids is centred in the container.
    auto centreRow = [&row, &x, width, this] {
        // x still includes the gap after the last grid. Three grids of 88 with gaps of 10 leave x
        // at 294, so in a width of 300 the row is 284 wide and shifts by 8. A row wider than the
        // container is not shifted.
        const float shift = std::max((width - (x - gridSpacing)) / 2, 0.0f);
        for (RectTransform* r : row) r->SetAnchoredPosition(r->anchoredPosition() + Vector2{shift, 0});
        row.clear();
    };
    for (auto& line : lines) {
        auto* grid = payLineHelperPrefab.InstantiateAs<PayLineHelper>(parent);
        if (!grid) continue;
        grid->transform().SetLocalScale({1, 1, 1});
        auto* found = grid->GetComponent<RectTransform>();
        RectTransform& rect = found ? *found : grid->gameObject().AddComponent<RectTransform>();
        // Pinned to the top-left first, so the rows placed inside stay put as the grid grows.
        rect.anchorMin = rect.anchorMax = rect.pivot = Vector2{0, 1};
        // The rectangle must exist by now, since Create writes the grid's size into it and the
        // wrapping below reads it.
        grid->Create(line.probes, reels, line.lineColor, line.bgColor);
        grid->ShowNumber(line.number);
        grids_.push_back(grid);
        // Grids flow left to right and wrap at the container's width.
        Vector2 size = rect.sizeDelta;
        // The first grid of a row never wraps, so one wider than the container gets a row to
        // itself instead of leaving an empty one above.
        if (x > 0 && x + size.x > width) {
            // Must run before x is reset, as the shift is computed from it.
            centreRow();
            x = 0;
            y -= rowHeight + gridSpacing;
            rowHeight = 0;
        }
        rect.SetAnchoredPosition({x, y});
        row.push_back(&rect);
        x += size.x + gridSpacing;
        rowHeight = std::max(rowHeight, size.y);
    }
    // The loop centres a row only when the next grid wraps, so the last row is still pending.
    if (!row.empty()) centreRow();
}

// Appends all descendants depth first, each parent ahead of its children; g itself is not added
// and the list is not cleared.
void PayTableController::GetChilds(GameObject* g, std::vector<GameObject*>& gList) {
    if (!g) return;
    for (auto& c : g->children()) {
        gList.push_back(c.get());
        GetChilds(c.get(), gList);
    }
}

}  // namespace Tarvo
