#pragma once
#include <string>
#include <vector>

#include "slot/JackPotIncType.h"
#include "slot/PayLine.h"
#include "slot/ScatterPay.h"
#include "slot/maths/MachineReel.h"
#include "slot/maths/MachineSymbol.h"

namespace Tarvo {

// Everything that decides what a machine pays, as one machine file holds it (assets/machines/NAME.json,
// docs/machine-format.md). The scene that plays the machine keeps the look; this keeps the maths. Field
// names are the slot controller's and the control panel's designer names.
class Machine {
public:
    // What a machine file may hold: enough for any real machine, little enough for the exact sums and the
    // window search to stay quick and small.
    static constexpr int MaxRows = 20;
    static constexpr int MaxStops = 100'000;
    static constexpr int MaxLines = 10'000;

    std::string name;  // the file's name without ".json"

    std::vector<MachineSymbol> slotIcons;  // a symbol id is an index here
    std::vector<MachineReel> reels;        // reel 0 first; at most PayLine::maxLength

    std::vector<PayLine> payTable;            // designer rows
    std::vector<std::string> payTableEvents;  // per designer row: the name of its event, "" for none
    std::vector<PayLine> payTableFull;        // built by CreateFullPaytable()
    std::vector<int> payTableFullSource;      // per full row: the index of its designer row

    bool useWild = false;
    int wild_id = 0;
    bool useWildInFirstPosition = false;
    bool useScatter = false;
    int scatter_id = 0;
    std::vector<ScatterPay> scatterPayTable;
    std::vector<std::string> scatterPayEvents;  // per scatter row, "" for none

    int jp_symbol_id = -1;  // -1: the most frequent symbol of the window
    bool useMiniJacPot = false, useMaxiJacPot = false, useMegaJacPot = false;
    int miniJackPotCount = 7, maxiJackPotCount = 9, megaJackPotCount = 10;
    int miniStart = 10, maxiStart = 20, megaStart = 1000;
    JackPotIncType jackPotIncType = JackPotIncType::Const;
    int jackPotIncValue = 1;

    bool useLineBetMultiplier = true;
    bool useLineBetFreeSpinMultiplier = true;
    bool useLineBetProgressMultiplier = true;
    int maxLineBet = 20;
    int defLineBet = 1;
    int minLines = 1;  // the fewest lines the panel lets a player play (the machine's lines at most)

    // The pay lines, numbered 1.. in this order: per reel the window row crossed (0 = top), -1 where the
    // line does not cross the reel. The player plays a prefix of them.
    std::vector<std::vector<int>> payLines;

    int ReelsCount() const { return static_cast<int>(reels.size()); }
    int SymbolsCount() const { return static_cast<int>(slotIcons.size()); }
    bool IsSymbol(int id) const { return id >= 0 && id < SymbolsCount(); }
    bool UseAnyJackPot() const { return useMiniJacPot || useMaxiJacPot || useMegaJacPot; }

    // Every designer row (clamped to the reels in place), each followed by its wild variants.
    void CreateFullPaytable();
    // Every line through the windows, the last reel turning fastest: the "all ways" lines.
    static std::vector<std::vector<int>> CreateRCCombos(const std::vector<int>& counts);
    // The slot controller's and the panel's designer validation (jackpot counts rise, scatter row
    // multipliers >= 1, bets in range).
    void Validate();
};

}  // namespace Tarvo
