#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Fields.h"
#include "platform/engine/SceneEvent.h"
#include "platform/render/Sprite.h"

namespace Tarvo {

class Machine;
class SlotIcon;

// One row of the pay table: the symbol id wanted on each reel (-1: any symbol) and what the row pays.
// An empty `line` stands for a row without one.
class PayLine {
public:
    static constexpr int maxLength = 5;

    std::vector<int> line = std::vector<int>(maxLength, -1);
    int pay = 0;
    int freeSpins = 0;
    bool showEvent = false;  // stored with the row; the game does not read it
    // Raised when a pay line wins with this row. Copies of a row share it, so a wild variant raises the
    // same event as the designer's row.
    SceneEvent LineEvent;
    int payMult = 1;
    int freeSpinsMult = 1;
    bool useWildInFirstPosition = false;  // working copy of the slot controller's setting

    static void Fields(FieldList<PayLine>& f);

    PayLine() = default;
    // Ordinary copies keep every field, so copying a list of rows changes none of them.
    PayLine(const PayLine&) = default;
    PayLine& operator=(const PayLine&) = default;
    PayLine(PayLine&&) = default;
    PayLine& operator=(PayLine&&) = default;
    PayLine(std::vector<int> newLine, int pay, int freeSpins);

    // The row copy the wild variants start from: its own line (rebuilt to five entries) and the source's
    // prize and event; a source without a line gives an all-"any" row with no prize. showEvent and
    // useWildInFirstPosition stay default.
    static PayLine CopyOf(const PayLine& pLine);

    // Makes `line` exactly five entries: longer lines are cut, missing entries are "any".
    void RebuildLine();
    // Rebuilds, then makes every reel the slot does not have "any".
    void ClampLine(int workLength);
    // Same ids reel by reel; prizes do not count, and neither does workLength.
    bool IsEqual(const PayLine& pLine, int workLength) const;
    static bool ContainEqualLine(const std::vector<PayLine>& pList, const PayLine& pLine, int workLength);

    // The reels where a wild may stand in: past the row's first real symbol (unless the row's
    // useWildInFirstPosition), neither "any" nor the wild, and substitutable.
    std::vector<int> GetPositionsForWild(int wild_id, const Machine& slot) const;
    // Every distinct wild variant of the row, in the counter's order; none when the slot has no wild.
    // Takes the slot's useWildInFirstPosition into the row.
    std::vector<PayLine> GetWildLines(const Machine& slot);

    // One text per reel below `length`: "any", the sprite's name, or "failed" for a missing icon or
    // sprite; none when the row has no line. For the pay-table report.
    std::optional<std::vector<std::string>> Names(const std::vector<SlotIcon>& sprites, int length) const;
    // The same over sprite names ("" for a symbol without a sprite).
    std::optional<std::vector<std::string>> Names(const std::vector<std::string>& spriteNames,
                                                  int length) const;
    // The names joined by ";" over a plain sprite list; "" when the row has no line.
    std::string ToString(const std::vector<SpritePtr>& sprites, int length) const;
};

}  // namespace Tarvo
