/*
 * Rebuilds pay-table rows to a fixed length and expands a row into the variants in which wilds
 * replace some of its symbols. GetWildLines asks GetPositionsForWild for the replaceable reels,
 * runs a ComboCounter over them and writes the wild into a new CopyOf for each accepted choice.
 * The other methods compare rows and turn their ids into text, with a negative id read as "any".
 */
#include "slot/PayLine.h"

#include <algorithm>

#include "slot/ComboCounter.h"
#include "slot/SlotIcon.h"
#include "slot/maths/Machine.h"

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
    // An empty newLine drops pay and freeSpins as well, leaving an all-"any" row that pays 0.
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
    // RebuildLine has made indices 0 to 4 valid, and max keeps a negative workLength from starting
    // below 0. With workLength 3, entries 3 and 4 become -1.
    for (int i = std::max(0, workLength); i < maxLength; ++i) line[i] = -1;
}

bool PayLine::IsEqual(const PayLine& pLine, int /*workLength*/) const {
    // An empty line equals nothing, not even another empty line.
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
    std::vector<std::string> spriteNames;
    spriteNames.reserve(sprites.size());
    // An icon without a sprite keeps its place as an empty name, so ids still index the list; the
    // other overload reports it as "failed".
    for (const auto& icon : sprites) spriteNames.push_back(icon.iconSprite ? icon.iconSprite->name : "");
    return Names(spriteNames, length);
}

std::optional<std::vector<std::string>> PayLine::Names(const std::vector<std::string>& spriteNames,
                                                       int length) const {
    if (line.empty()) return std::nullopt;
    std::vector<std::string> names;
    // The shorter of the two decides: five entries and length 3 give three names, and a length of
    // 0 or less gives an empty list, not nullopt.
    const int n = std::min(static_cast<int>(line.size()), length);
    for (int i = 0; i < n; ++i) {
        const int id = line[i];
        if (id < 0) {
            names.emplace_back("any");
        } else if (id >= static_cast<int>(spriteNames.size()) || spriteNames[id].empty()) {
            names.emplace_back("failed");
        } else {
            names.push_back(spriteNames[id]);
        }
    }
    return names;
}

std::vector<int> PayLine::GetPositionsForWild(int wild_id, const Machine& slot) const {
    std::vector<int> positions;
    int realSymbols = 0;
    const int n = std::min(static_cast<int>(line.size()), slot.ReelsCount());
    for (int i = 0; i < n; ++i) {
        const int id = line[i];
        if (id < 0 || id == wild_id) continue;  // every negative entry is "any"
        // The first real symbol is passed over even if it could be substituted: in {-1, 2, 3} reel
        // 1 is skipped and only reel 2 can be offered. Leading "any" and wild entries do not count
        // as that symbol.
        if (realSymbols == 0 && !useWildInFirstPosition) {
            realSymbols = 1;
            continue;
        }
        // an id past the symbols is a real symbol that nothing stands in for
        if (slot.IsSymbol(id) && slot.slotIcons[id].useWildSubstitute) positions.push_back(i);
        ++realSymbols;
    }
    return positions;
}

std::vector<PayLine> PayLine::GetWildLines(const Machine& slot) {
    std::vector<PayLine> variants;
    if (!slot.useWild) return variants;
    // GetPositionsForWild reads this member, so it has to be set before the call.
    useWildInFirstPosition = slot.useWildInFirstPosition;
    const std::vector<int> positions = GetPositionsForWild(slot.wild_id, slot);
    const int n = static_cast<int>(positions.size());
    // When the first symbol may be wild too, replacing all n positions could leave the row without
    // a real symbol, so that choice is excluded. With n = 3, six of the counter's seven choices
    // pass; with n = 1, none does.
    const int most = useWildInFirstPosition ? n - 1 : n;
    ComboCounter counter(positions);
    while (counter.NextCombo()) {
        int chosen = 0;
        // The digits are 0 or 1, so their sum is the number of wilds placed.
        for (int d : counter.combo) chosen += d;
        if (chosen <= 0 || chosen > most) continue;
        PayLine variant = CopyOf(*this);
        for (int k = 0; k < n; ++k)
            if (counter.combo[k]) variant.line[positions[k]] = slot.wild_id;
        if (variant.IsEqual(*this, slot.ReelsCount()) ||
            ContainEqualLine(variants, variant, slot.ReelsCount()))
            continue;
        variants.push_back(std::move(variant));
    }
    return variants;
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
