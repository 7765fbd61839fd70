#include "slot/PayLine.h"

#include <algorithm>

namespace Tarvo {

void PayLine::Fields(FieldList<PayLine>& f) {
    f("line", &PayLine::line)("pay", &PayLine::pay)("freeSpins", &PayLine::freeSpins)(
        "showEvent", &PayLine::showEvent)("payMult", &PayLine::payMult)(
        "freeSpinsMult", &PayLine::freeSpinsMult)("useWildInFirstPosition", &PayLine::useWildInFirstPosition);
}

PayLine::PayLine(const PayLine& pLine) {
    if (!pLine.line.empty()) {
        line = pLine.line;
        pay = pLine.pay;
        freeSpins = pLine.freeSpins;
        LineEvent = pLine.LineEvent;
        payMult = pLine.payMult;
        freeSpinsMult = pLine.freeSpinsMult;
    }
    RebuildLine();
}

PayLine& PayLine::operator=(const PayLine& pLine) {
    if (this != &pLine) *this = PayLine(pLine);
    return *this;
}

PayLine::PayLine(std::vector<int> newLine, int pay, int freeSpins) {
    if (!newLine.empty()) {
        line = std::move(newLine);
        this->pay = pay;
        this->freeSpins = freeSpins;
    }
    RebuildLine();
}

void PayLine::RebuildLine() { line.resize(maxLength, -1); }

void PayLine::ClampLine(int workLength) {
    RebuildLine();
    for (int i = std::max(0, workLength); i < maxLength; ++i) line[i] = -1;
}

bool PayLine::IsEqual(const PayLine& pLine, int /*workLength*/) const {
    return !line.empty() && !pLine.line.empty() && line == pLine.line;
}

bool PayLine::ContainEqualLine(const std::vector<PayLine>& pList, const PayLine& pLine, int workLength) {
    if (pLine.line.empty()) return false;
    for (const auto& row : pList)
        if (row.IsEqual(pLine, workLength)) return true;
    return false;
}

}  // namespace Tarvo
