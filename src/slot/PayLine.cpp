#include "slot/PayLine.h"

#include <algorithm>

#include "slot/SlotIcon.h"

namespace Tarvo {

void PayLine::Fields(FieldList<PayLine>& f) {
    f("line", &PayLine::line)("pay", &PayLine::pay)("freeSpins", &PayLine::freeSpins)(
        "showEvent", &PayLine::showEvent)("payMult", &PayLine::payMult)(
        "freeSpinsMult", &PayLine::freeSpinsMult)("useWildInFirstPosition", &PayLine::useWildInFirstPosition)(
        "LineEvent", &PayLine::LineEvent);
}

PayLine PayLine::CopyOf(const PayLine& pLine) {
    PayLine c;
    if (!pLine.line.empty()) {
        c.line = pLine.line;
        c.pay = pLine.pay;
        c.freeSpins = pLine.freeSpins;
        c.LineEvent = pLine.LineEvent;
        c.payMult = pLine.payMult;
        c.freeSpinsMult = pLine.freeSpinsMult;
    }
    c.RebuildLine();
    return c;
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

std::optional<std::vector<std::string>> PayLine::Names(const std::vector<SlotIcon>& sprites,
                                                       int length) const {
    if (line.empty()) return std::nullopt;
    std::vector<std::string> names;
    const int n = std::min(static_cast<int>(line.size()), length);
    for (int i = 0; i < n; ++i) {
        const int id = line[i];
        if (id < 0) {
            names.emplace_back("any");
        } else if (id >= static_cast<int>(sprites.size()) || !sprites[id].iconSprite) {
            names.emplace_back("failed");
        } else {
            names.push_back(sprites[id].iconSprite->name);
        }
    }
    return names;
}

std::string PayLine::ToString(const std::vector<SpritePtr>& sprites, int length) const {
    std::string s;
    const int n = std::min(static_cast<int>(line.size()), length);
    for (int i = 0; i < n; ++i) {
        const int id = line[i];
        if (id < 0) {
            s += "any";
        } else if (id < static_cast<int>(sprites.size()) && sprites[id]) {
            s += sprites[id]->name;
        } else {
            s += "failed";  // an id without a sprite names nothing
        }
        if (i != static_cast<int>(line.size()) - 1) s += ";";
    }
    return s;
}

}  // namespace Tarvo
