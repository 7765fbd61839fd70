#pragma once
#include <vector>

#include "platform/engine/Fields.h"
#include "slot/PayLine.h"

namespace Tarvo {

// A stand-alone pay table. The slot controller keeps its own row lists and does not use it.
class PayTable {
public:
    int reelsCount = 0;
    std::vector<PayLine> payLines;

    static void Fields(FieldList<PayTable>& f) {
        f("reelsCount", &PayTable::reelsCount)("payLines", &PayTable::payLines);
    }

    void Rebuild() {
        for (auto& row : payLines) row.RebuildLine();
    }
};

}  // namespace Tarvo
