/*
 * Works out what a machine pays, in three ways. CreatePayTable adds up chance times pay over the
 * full pay table, CalcWin over a whole evaluator goes through the reel stops and sums their wins,
 * and TestWin plays random spins with bets and free spins. The rest serves these or builds text
 * grids and triples for reports. Results also go to the log, and Measure wraps the long runs to
 * time them.
 */
#include "slot/maths/PayoutStatistics.h"

#include <algorithm>
#include <chrono>

#include "platform/system/Format.h"
#include "platform/system/Log.h"
#include "platform/system/Random.h"
#include "slot/maths/NumberText.h"

namespace Tarvo {

namespace {

std::vector<std::string> SpriteNames(const Machine& slot) {
    std::vector<std::string> names;
    for (const auto& icon : slot.slotIcons) names.push_back(icon.iconSprite);
    return names;
}

// A chance per symbol for every reel, once per report.
std::vector<std::vector<float>> ReelChances(const Machine& slot) {
    // A strip with an id that is no symbol gets zeros throughout, so rows asking for a symbol on
    // that reel come out with chance 0.
    std::vector<std::vector<float>> chances;
    for (const auto& reel : slot.reels)
        chances.push_back(PayoutStatistics::GetReelSymbHitPropabilities(reel.symbOrder, slot.SymbolsCount())
                              .value_or(std::vector<float>(slot.SymbolsCount(), 0.0f)));
    return chances;
}

// Multiplies the chances of the single reels, since the reels stop independently. A negative id
// means any symbol and counts as 1. Chances of 0.1 and 0.2 with "any" on the third reel give 0.02.
// A row shorter than the reel count gets 0.
double Probability(const PayLine& row, const Machine& slot, const std::vector<std::vector<float>>& chances) {
    const int reels = slot.ReelsCount();
    if (row.line.empty() || reels > static_cast<int>(row.line.size()) || reels == 0) return 0;
    auto chance = [&](int reel, int id) -> double { return slot.IsSymbol(id) ? chances[reel][id] : 0.0; };
    double p = row.line[0] < 0 ? 1.0 : chance(0, row.line[0]);
    for (int i = 1; i < reels; ++i)
        if (row.line[i] >= 0) p *= chance(i, row.line[i]);
    return p;
}

std::string TwoDigits(long long v) { return Format::Custom(v, "00"); }

}  // namespace

// Scatter pay is counted in total bets and line pay in line bets, so only the latter is divided by
// the number of lines. With 1000 calcs, 20 lines, linePay 18000 and scatterPay 50, that is 0.9 +
// 0.05, or 95 percent.
double CycleSums::PayoutPercent() const {
    if (calcs == 0) return 0;
    const double s = static_cast<double>(calcs);
    double sum = static_cast<double>(scatterPay) / s;
    if (lines > 0) sum += static_cast<double>(linePay) / s / lines;
    return sum * 100;
}

// Counts each id on the strip and divides by the strip's length: {0, 1, 1, 2} with 3 symbols gives
// 0.25, 0.5, 0.25. One bad id voids the whole result.
std::optional<std::vector<float>> PayoutStatistics::GetReelSymbHitPropabilities(
    const std::vector<int>& symbOrder, int symbolsCount) {
    if (symbolsCount <= 0) return std::nullopt;
    std::vector<float> chances(symbolsCount, 0.0f);
    for (int id : symbOrder) {
        if (id < 0 || id >= symbolsCount) {
            Log::Write("strip id " + std::to_string(id) + " is no symbol (" + std::to_string(symbolsCount) +
                       " symbols)");
            return std::nullopt;
        }
        chances[id] += 1;
    }
    // Zeros are returned as they are, because the division below would be 0 / 0.
    if (symbOrder.empty()) return chances;
    for (float& c : chances) c /= static_cast<float>(symbOrder.size());
    return chances;
}

// One triple per stop, wrapping past the end of the strip: {5, 6, 7, 8} gives 8, 5, 6 for the last
// stop. Strips shorter than three repeat their ids.
std::vector<Triple> PayoutStatistics::CreateTriples(const std::vector<int>& symbOrder) {
    std::vector<Triple> triples;
    const int n = static_cast<int>(symbOrder.size());
    for (int k = 0; k < n; ++k)
        triples.emplace_back(std::vector<int>{symbOrder[k], symbOrder[(k + 1) % n], symbOrder[(k + 2) % n]},
                             n - 1);
    return triples;
}

Triple PayoutStatistics::GetRandomTriple(const std::vector<int>& symbOrder, IRandom& random) {
    const int n = static_cast<int>(symbOrder.size());
    // An empty strip has nothing to draw, and the modulo below would divide by 0.
    if (n == 0) return Triple({}, -1);
    const int k = random.Range(0, n);
    return Triple({symbOrder[k], symbOrder[(k + 1) % n], symbOrder[(k + 2) % n]}, n - 1);
}

// Gives text such as "0) 5; 1) 7", position first and then symbol id, and logs it as well as
// returning it.
std::string PayoutStatistics::OrderTostring(const std::vector<int>& symbOrder) {
    std::string s;
    for (std::size_t i = 0; i < symbOrder.size(); ++i) {
        if (i > 0) s += "; ";
        s += std::to_string(i) + ") " + std::to_string(symbOrder[i]);
    }
    Log::Write(s);
    return s;
}

// A symbol without a sprite appears under its id. With addAny the list starts with "any", so
// symbol id k sits at index k + 1.
std::optional<std::vector<std::string>> PayoutStatistics::GetIconNames(const Machine& slot, bool addAny) {
    if (slot.slotIcons.empty()) return std::nullopt;
    std::vector<std::string> names;
    if (addAny) names.emplace_back("any");
    for (int id = 0; id < slot.SymbolsCount(); ++id) {
        const auto& sprite = slot.slotIcons[id].iconSprite;
        names.push_back(sprite.empty() ? std::to_string(id) : sprite);
    }
    return names;
}

// Writes only into cells that exist: a row number outside the grid does nothing, and values past
// either edge are dropped. The grid never grows.
void PayoutStatistics::SetRow(TextGrid& table, const std::vector<std::string>& row, int beginColumn,
                              int rowNumber) {
    if (rowNumber < 0 || rowNumber >= static_cast<int>(table.size())) return;
    auto& cells = table[rowNumber];
    for (int i = 0; i < static_cast<int>(row.size()); ++i) {
        Log::Write("sr" + std::to_string(i));
        const int column = beginColumn + i;
        if (column >= 0 && column < static_cast<int>(cells.size())) cells[column] = row[i];
    }
}

void PayoutStatistics::SetRow(TextGrid& table, const std::vector<float>& row, int beginColumn,
                              int rowNumber) {
    std::vector<std::string> texts;
    for (float v : row) texts.push_back(NumberText::Of(v));
    SetRow(table, texts, beginColumn, rowNumber);
}

// Row 0 and column 0 hold the headings, so reel r - 1 is in row r and symbol id k in column k + 1.
// A reel whose strip has a bad id keeps blank cells.
TextGrid PayoutStatistics::CreatePropabilityTable(const Machine& slot) {
    const int reels = slot.ReelsCount(), symbols = slot.SymbolsCount();
    TextGrid table(reels + 1, std::vector<std::string>(symbols + 1));
    table[0][0] = "reel / icon";
    SetRow(table, GetIconNames(slot, false).value_or(std::vector<std::string>{}), 1, 0);
    for (int r = 1; r <= reels; ++r) {
        table[r][0] = "reel #" + std::to_string(r);
        if (auto chances = GetReelSymbHitPropabilities(slot.reels[r - 1].symbOrder, symbols))
            SetRow(table, *chances, 1, r);
    }
    return table;
}

// Builds the chances of all reels on each call; for many rows, compute them once as CreatePayTable
// does.
double PayoutStatistics::GetProbability(const PayLine& row, const Machine& slot) {
    return Probability(row, slot, ReelChances(slot));
}

// The row's share of the return, in percent of a line bet: chance 0.02 with pay 10 gives 20. The
// row's multipliers are not included.
double PayoutStatistics::GetPayOutProb(const PayLine& row, const Machine& slot) {
    return GetProbability(row, slot) * 100 * row.pay;
}

TextGrid PayoutStatistics::CreatePayTable(Machine& slot, double& sumPayOut, double& sumPayoutFreeSpins) {
    sumPayOut = 0;
    // Rebuilds the table inside the caller's machine, which is why slot is not const. It must come
    // before the reference to the rows is used, and the row pointers collected below rely on the
    // table staying unchanged.
    slot.CreateFullPaytable();
    const int n = slot.ReelsCount();
    const auto& full = slot.payTableFull;
    const auto chances = ReelChances(slot);
    const auto spriteNames = SpriteNames(slot);
    // One heading row, and three columns besides the reels: the label, the pay and the percentage.
    TextGrid table(full.size() + 1, std::vector<std::string>(n + 3));
    table[0][0] = "PayLine / reel";
    for (int k = 1; k <= n; ++k) table[0][k] = "reel #" + std::to_string(k);
    table[0][n + 1] = "Payout";
    table[0][n + 2] = "Payout, %";
    std::vector<const PayLine*> freeSpinRows;
    for (std::size_t i = 0; i < full.size(); ++i) {
        const PayLine& row = full[i];
        auto& cells = table[i + 1];
        cells[0] = "Payline #" + std::to_string(i + 1);
        cells[n + 1] = std::to_string(row.pay);
        const double p = Probability(row, slot, chances) * 100 * row.pay;
        sumPayOut += p;
        cells[n + 2] = Format::Fixed(p, 6);
        Log::Write(std::to_string(i));
        if (auto names = row.Names(spriteNames, n))
            for (int k = 0; k < static_cast<int>(names->size()); ++k) cells[k + 1] = (*names)[k];
        if (row.freeSpins > 0) freeSpinRows.push_back(&row);
    }
    Log::Write("sum (without free spins) % = " + NumberText::Of(sumPayOut));
    sumPayoutFreeSpins = sumPayOut;
    // Each free spin is valued at the plain return: with a sum of 90, a row of chance 0.01 and 10
    // free spins adds 90 * 0.01 * 10 = 9. Free spins won during free spins are not followed.
    for (const PayLine* row : freeSpinRows)
        sumPayoutFreeSpins += sumPayOut * Probability(*row, slot, chances) * row->freeSpins;
    Log::Write("sum (with free spins) % = " + NumberText::Of(sumPayoutFreeSpins));
    return table;
}

// Holds every combination in memory, and their number is the product of the strip lengths: three
// strips of 20 already give 8000.
std::vector<std::vector<Triple>> PayoutStatistics::CreatTripleCombos(const Machine& slot) {
    std::vector<std::vector<Triple>> tripleCombos;
    Measure("triples time", [&] {
        std::vector<std::vector<Triple>> triples;
        std::vector<int> counts;
        for (const auto& reel : slot.reels) {
            triples.push_back(CreateTriples(reel.symbOrder));
            counts.push_back(static_cast<int>(triples.back().size()));
        }
        std::uint64_t total = counts.empty() ? 0 : 1;
        for (int c : counts) total *= static_cast<std::uint64_t>(c);
        Log::Write(std::to_string(total));
        // One empty strip makes the product 0, and then there is no combination to start from. The
        // loop below uses the counter's current combination before it asks for the next.
        if (total > 0) {
            ComboCounterT counter(counts);
            do {
                std::vector<Triple> combo;
                for (std::size_t r = 0; r < counts.size(); ++r) combo.push_back(triples[r][counter.combo[r]]);
                tripleCombos.push_back(std::move(combo));
            } while (counter.NextCombo());
        }
        Log::Write("tripleCombos.Count " + std::to_string(tripleCombos.size()));
    });
    return tripleCombos;
}

// Lays each triple into its reel from the bottom up: {a, b, c} puts c in the top row, b below it
// and a in the third. Rows past the third, and reels without a triple, keep NoSymbol.
void PayoutStatistics::SetTriples(const WinEvaluator& eval, const std::vector<Triple>& trList,
                                  std::span<int> window) {
    std::fill(window.begin(), window.end(), WinEvaluator::NoSymbol);
    for (int r = 0; r < eval.ReelsCount() && r < static_cast<int>(trList.size()); ++r) {
        const auto& ids = trList[r].ordering;
        const int n = static_cast<int>(ids.size());
        for (int row = 0; row < eval.RowsOf(r) && row < 3 && row < n; ++row) {
            const int cell = eval.CellIndex(r, row);
            if (cell < static_cast<int>(window.size())) window[cell] = ids[std::min(n, 3) - 1 - row];
        }
    }
}

void PayoutStatistics::CalcWin(const WinEvaluator& eval, const std::vector<Triple>& trList, WinCalc& out) {
    // Kept between calls to save an allocation per window. It is resized each time because the
    // next evaluator may have another cell count, and SetTriples overwrites all of it.
    thread_local std::vector<int> window;
    window.resize(eval.CellsCount());
    SetTriples(eval, trList, window);
    eval.SearchWinCalc(window, out);
}

void PayoutStatistics::CalcWin(const WinEvaluator& eval, std::span<const int> stops, WinCalc& out) {
    thread_local std::vector<int> window;
    window.resize(eval.CellsCount());
    eval.WindowAt(stops, window);
    eval.SearchWinCalc(window, out);
}

// Sums the wins over the stops that ForEachStop visits, with its return value as the divisor for
// the averages. No random numbers are involved, so the same machine gives the same sums.
CycleSums PayoutStatistics::CalcWin(const WinEvaluator& eval) {
    CycleSums sums;
    Measure("calc time", [&] {
        sums.lines = eval.LinesCount();
        Log::Write("lines count: " + std::to_string(sums.lines));
        if (sums.lines == 0) Log::Write("no pay lines: line pays count 0");
        WinCalc calc;
        sums.calcs = ForEachStop(eval, [&](std::span<const int>, std::span<const int> window) {
            eval.SearchWinCalc(window, calc);
            const std::int64_t m = SatMul(calc.linePayMultiplier, calc.scatterPayMultiplier);
            // Both multipliers act on the line coins: 10 coins with multipliers 2 and 3 count as
            // 60. Scatter coins are added as they are.
            const std::int64_t pay = SatMul(calc.lineWinCoins, m);
            sums.linePay += pay;
            sums.scatterPay += calc.scatterWinCoins;
            // A spin that brings only free spins counts as a win too.
            if (pay > 0 || calc.scatterWinCoins > 0 || calc.lineWinSpins >= 1) ++sums.wins;
        });
        Log::Write("calcs: " + std::to_string(sums.calcs) + " ; wins: " + std::to_string(sums.wins) +
                   " ;payout %: " + NumberText::Of(sums.PayoutPercent()));
    });
    return sums;
}

SampleSums PayoutStatistics::TestWin(const WinEvaluator& eval, IRandom& random, double linebet, int runs) {
    SampleSums sums;
    Measure("test time", [&] {
        const Machine& slot = eval.machine();
        const int lines = eval.LinesCount();
        const double totalBet = linebet * lines;
        Log::Write("totalBet: " + NumberText::Of(totalBet));
        std::vector<int> stops(slot.ReelsCount());
        std::int64_t freeSpinsLeft = 0;
        double payout = 0, sumBets = 0;
        WinCalc calc;
        for (int i = 0; i < runs; ++i) {
            for (int r = 0; r < slot.ReelsCount(); ++r)
                stops[r] = random.Range(0, static_cast<int>(slot.reels[r].symbOrder.size()));
            // A free spin is used up instead of a bet. Spins won below are added after this, so
            // they count from the next run on.
            if (freeSpinsLeft == 0)
                sumBets += totalBet;
            else
                --freeSpinsLeft;
            CalcWin(eval, stops, calc);
            // Line coins are paid per line bet, scatter coins per total bet. With 20 lines at 0.5
            // the total bet is 10, so 30 line coins pay 15 and 2 scatter coins pay 20.
            payout += linebet * static_cast<double>(calc.lineWinCoins) +
                      totalBet * static_cast<double>(calc.scatterWinCoins);
            if (calc.lineWinCoins > 0 || calc.scatterWinCoins > 0 || calc.lineWinSpins >= 1) ++sums.wins;
            freeSpinsLeft = SatAdd(freeSpinsLeft, calc.lineWinSpins);
            ++sums.runs;
        }
        sums.payout = payout;
        sums.sumBets = sumBets;
        if (sumBets <= 0) Log::Write("no bet was taken (no lines or a line bet of 0): payout % counts 0");
        Log::Write("calcs: " + std::to_string(sums.runs) + " ;payout: " + NumberText::Of(payout) +
                   " ; sumBets: " + NumberText::Of(sumBets) + "; wins: " + std::to_string(sums.wins) +
                   " ;pOUt,%" + NumberText::Of(sums.PayoutPercent()));
    });
    return sums;
}

// Runs the given function once, logs the time as hours:minutes:seconds.hundredths and returns it
// in seconds. 3725460 ms is logged as 01:02:05.46. An empty function is skipped, and the time is
// still logged.
double PayoutStatistics::Measure(std::string_view message, const std::function<void()>& measProc) {
    const auto start = std::chrono::steady_clock::now();
    if (measProc) measProc();
    const auto elapsed = std::chrono::steady_clock::now() - start;
    const long long ms = std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
    Log::Write(std::string(message) + "- elapsed time: " + TwoDigits(ms / 3600000) + ":" +
               TwoDigits(ms / 60000 % 60) + ":" + TwoDigits(ms / 1000 % 60) + "." +
               TwoDigits(ms % 1000 / 10));
    return std::chrono::duration<double>(elapsed).count();
}

}  // namespace Tarvo
