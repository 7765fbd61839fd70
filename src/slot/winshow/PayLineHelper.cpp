/*
 * Draws one pay line as a grid of coloured cells. Create has CellColors work out the colours from
 * the probes, then passes each row to CreateRow, which instantiates the cells, places them and
 * enlarges the grid's own rectangle. rows_ carries the position from one CreateRow call to the
 * next, so rows stack downwards in call order. ShowNumber comes after the rows, because it copies
 * the width they gave the grid.
 */
#include "slot/winshow/PayLineHelper.h"

#include <algorithm>
#include <string>

namespace Tarvo {

TARVO_COMPONENT(PayLineHelper);

// The tallest reel sets the row count and the line's probes set the column count. With reels {a,
// b} and {c} and line probes a, c, row 0 is lit in both cells and row 1 in neither, as the second
// reel has no probe there.
std::vector<std::vector<Color>> PayLineHelper::CellColors(
    const std::vector<const Object*>& lineProbes, const std::vector<std::vector<const Object*>>& reelProbes,
    Color lineColor, Color bgColor) {
    std::vector<std::vector<Color>> grid;
    if (lineProbes.empty() || reelProbes.empty()) return grid;
    std::size_t rows = 0;
    for (auto& reel : reelProbes) rows = std::max(rows, reel.size());
    for (std::size_t r = 0; r < rows; ++r) {
        std::vector<Color> row;
        for (std::size_t k = 0; k < lineProbes.size(); ++k) {
            bool lit = lineProbes[k] && k < reelProbes.size() && r < reelProbes[k].size() &&
                       reelProbes[k][r] == lineProbes[k];
            row.push_back(lit ? lineColor : bgColor);
        }
        grid.push_back(std::move(row));
    }
    return grid;
}

void PayLineHelper::Create(const std::vector<const Object*>& lineProbes,
                           const std::vector<std::vector<const Object*>>& reelProbes, Color lineColor,
                           Color bgColor) {
    for (auto& row : CellColors(lineProbes, reelProbes, lineColor, bgColor)) CreateRow(row);
}

// Every row's offset includes this height, so it must not change between rows; ShowNumber alters
// only the label's width and leaves it intact.
float PayLineHelper::NumberBand() const {
    if (!numberText) return 0;
    auto* label = numberText->GetComponent<RectTransform>();
    return label ? label->sizeDelta.y + spacing : 0;
}

void PayLineHelper::ShowNumber(int number) {
    if (!numberText) return;
    numberText->text = std::to_string(number);
    RectTransform& label = numberText->rectTransform();
    label.anchorMin = label.anchorMax = label.pivot = Vector2{0, 1};
    if (auto* own = GetComponent<RectTransform>()) label.sizeDelta.x = own->sizeDelta.x;
    label.SetAnchoredPosition({0, 0});
}

void PayLineHelper::CreateRow(const std::vector<Color>& colors) {
    GameObject* row =
        Line.valid() ? Line.Instantiate(&transform()) : &GameObject::Create("Row", &transform());
    if (!row) return;
    auto* rowRect = row->GetComponent<RectTransform>();
    if (!rowRect) rowRect = &row->AddComponent<RectTransform>();
    std::vector<RectTransform*> cells;
    for (const Color& color : colors) {
        // Without a designer cell, a plain square.
        GameObject* cell = imagePanel.valid() ? imagePanel.Instantiate(&row->transform())
                                              : &GameObject::Create("Cell", &row->transform());
        // A cell that cannot be made is left out, and the cells after it close the gap.
        if (!cell) continue;
        if (!imagePanel.valid()) cell->AddComponent<RectTransform>().sizeDelta = {16, 16};
        auto* image = cell->GetComponent<Image>();
        if (!image) image = &cell->AddComponent<Image>();
        image->color = color;
        cells.push_back(&image->rectTransform());
    }
    const Vector2 cell = cells.empty() ? Vector2{0, 0} : cells.front()->sizeDelta;
    const float n = static_cast<float>(cells.size());
    const float band = NumberBand();
    // The last gap is taken off: five cells of 16 with spacing 2 give 5 * 18 - 2 = 88. A row
    // without cells would give -2, hence the floor at 0. The height counts the row being added, so
    // with no number band the third row makes it 3 * 18 - 2 = 52.
    if (auto* own = GetComponent<RectTransform>())
        own->sizeDelta = {std::max(n * (cell.x + spacing) - spacing, 0.0f),
                          band + static_cast<float>(rows_ + 1) * (cell.y + spacing) - spacing};
    rowRect->anchorMin = rowRect->anchorMax = rowRect->pivot = Vector2{0, 1};
    rowRect->sizeDelta = {std::max(n * (cell.x + spacing) - spacing, 0.0f), cell.y};
    // Anchors and pivot are at the top-left, so lower rows have more negative y: with those sizes
    // the third row sits at -36.
    rowRect->SetAnchoredPosition({0, -band - static_cast<float>(rows_) * (cell.y + spacing)});
    for (std::size_t k = 0; k < cells.size(); ++k) {
        RectTransform& rect = *cells[k];
        rect.anchorMin = rect.anchorMax = rect.pivot = Vector2{0, 1};
        rect.SetAnchoredPosition({static_cast<float>(k) * (cell.x + spacing), 0});
    }
    // Raised last, because the sizes and offsets above use it as this row's zero-based index.
    ++rows_;
}

}  // namespace Tarvo
