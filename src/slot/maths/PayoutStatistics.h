#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "slot/ComboCounterT.h"
#include "slot/Triple.h"
#include "slot/maths/Machine.h"
#include "slot/maths/Wide.h"
#include "slot/maths/WinCalc.h"
#include "slot/maths/WinEvaluator.h"

namespace Tarvo {

class IRandom;

using TextGrid = std::vector<std::vector<std::string>>;

// The literal full cycle: the sums of CalcWin() over every stop combination, exact.
struct CycleSums {
    std::uint64_t calcs = 0;  // stop combinations
    std::uint64_t wins = 0;   // line pay x multipliers > 0, a scatter pay or a line free spin
    int lines = 0;
    Wide linePay = 0;     // sum of line pay x line multiplier x scatter multiplier
    Wide scatterPay = 0;  // sum of scatter pay
    // The logged figure: scatter pay / calcs + line pay / calcs / lines, in percent; 0 for no lines.
    double PayoutPercent() const;
};

// The sampling run of TestWin(), as it logs it.
struct SampleSums {
    int runs = 0;
    double payout = 0;
    double sumBets = 0;
    int wins = 0;
    // In single precision, as the log shows it; 0 when no bet was taken.
    float PayoutPercent() const {
        return sumBets > 0 ? static_cast<float>(payout) / static_cast<float>(sumBets) * 100.0f : 0.0f;
    }
};

// The designer's payout reports, as functions over a machine. The slot controller and the reels offer
// them under the same names; each writes the same log lines.
class PayoutStatistics {
public:
    // A chance per symbol id: its share of the strip. None without symbols or with an id outside them;
    // zeros for an empty strip.
    static std::optional<std::vector<float>> GetReelSymbHitPropabilities(const std::vector<int>& symbOrder,
                                                                         int symbolsCount);
    static std::vector<Triple> CreateTriples(const std::vector<int>& symbOrder);
    static Triple GetRandomTriple(const std::vector<int>& symbOrder, IRandom& random);
    static std::string OrderTostring(const std::vector<int>& symbOrder);  // and logs it

    static std::optional<std::vector<std::string>> GetIconNames(const Machine& slot, bool addAny);
    static void SetRow(TextGrid& table, const std::vector<std::string>& row, int beginColumn, int rowNumber);
    static void SetRow(TextGrid& table, const std::vector<float>& row, int beginColumn, int rowNumber);
    static TextGrid CreatePropabilityTable(const Machine& slot);

    // A row's hit chance, its symbols' chances multiplied ("any" is certain), and its payout in percent
    // of one line bet.
    static double GetProbability(const PayLine& row, const Machine& slot);
    static double GetPayOutProb(const PayLine& row, const Machine& slot);
    // Rebuilds the full pay table, then one grid row per full row; two upper-estimate sums.
    static TextGrid CreatePayTable(Machine& slot, double& sumPayOut, double& sumPayoutFreeSpins);

    // Every stop combination as a list (one triple per reel), for a caller that wants them held.
    static std::vector<std::vector<Triple>> CreatTripleCombos(const Machine& slot);
    // One held combination into a window: reel i's top row gets the third id of trList[i], the next row
    // the second, the third row the first. Rows past three stay empty: taller windows go by stops.
    static void SetTriples(const WinEvaluator& eval, const std::vector<Triple>& trList,
                           std::span<int> window);
    static void CalcWin(const WinEvaluator& eval, const std::vector<Triple>& trList, WinCalc& out);
    // One combination (a stop per reel) through the statistics search.
    static void CalcWin(const WinEvaluator& eval, std::span<const int> stops, WinCalc& out);
    // The exact payout over all combinations, streamed through the stop counter; logs "lines count: ",
    // "calcs: … ;payout %: …" and the time taken.
    static CycleSums CalcWin(const WinEvaluator& eval);
    // `runs` spins drawn one stop per reel, free spins followed as the statistics do (no multipliers, line
    // free spins only); logs "totalBet: " and "calcs: …".
    static constexpr double defaultLinebet = 0.004;  // the slot controller's default for the sampling run
    static SampleSums TestWin(const WinEvaluator& eval, IRandom& random, double linebet = defaultLinebet,
                              int runs = 10000);

    // Runs measProc and logs message + "- elapsed time: " + hh:mm:ss.hundredths; returns the seconds.
    static double Measure(std::string_view message, const std::function<void()>& measProc);

    // Calls visit(stops, window) for every stop combination, the last reel turning fastest. The spans
    // are live: copy what you keep.
    template <class Visit>
    static std::uint64_t ForEachStop(const WinEvaluator& eval, Visit&& visit) {
        std::vector<int> counts;
        for (const auto& reel : eval.machine().reels) {
            if (reel.symbOrder.empty()) return 0;
            counts.push_back(static_cast<int>(reel.symbOrder.size()));
        }
        if (counts.empty()) return 0;
        ComboCounterT counter(std::move(counts));
        std::vector<int> window(eval.CellsCount());
        std::uint64_t n = 0;
        do {
            eval.WindowAt(counter.combo, window);
            visit(std::span<const int>(counter.combo), std::span<const int>(window));
            ++n;
        } while (counter.NextCombo());
        return n;
    }
};

}  // namespace Tarvo
