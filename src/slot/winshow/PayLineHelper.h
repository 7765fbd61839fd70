#pragma once
#include <vector>

#include "platform/engine/Core.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Tarvo {

// One pay line drawn as a small grid on the pay-table screen: a row per window row, a cell per reel, the
// cells the line crosses in the line colour. The engine has no layout groups, so rows and cells are placed
// here, one cell size plus `spacing` apart, under the line's number when the grid has a label for it.
class PayLineHelper : public Component {
public:
    Template imagePanel;  // one cell (an Image)
    Template Line;        // one row
    float spacing = 2;
    Ref<Text> numberText;  // the line's number, in a band above the rows

    static void Fields(FieldList<PayLineHelper>& f) {
        f("imagePanel", &PayLineHelper::imagePanel)("Line", &PayLineHelper::Line)(
            "spacing", &PayLineHelper::spacing)("numberText", &PayLineHelper::numberText);
    }

    // The grid's colours, row by row: cell k of row r is `lineColor` when the line's probe k is row r's
    // probe of reel k, else `bgColor`. Rows a shorter reel lacks, and reels the machine does not have, are
    // background. Probes are compared by identity; an empty one never matches.
    static std::vector<std::vector<Color>> CellColors(
        const std::vector<const Object*>& lineProbes,
        const std::vector<std::vector<const Object*>>& reelProbes, Color lineColor, Color bgColor);

    // Fills this grid; nothing for a line without probes or a machine without reels.
    void Create(const std::vector<const Object*>& lineProbes,
                const std::vector<std::vector<const Object*>>& reelProbes, Color lineColor, Color bgColor);
    void CreateRow(const std::vector<Color>& colors);
    // Writes the number in the label's band, as wide as the grid's rows.
    void ShowNumber(int number);

    int RowCount() const { return rows_; }

private:
    float NumberBand() const;
    int rows_ = 0;
};

}  // namespace Tarvo
