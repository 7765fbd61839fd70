#include "slot/maths/ExactCycle.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace Tarvo {

namespace {

using Bits = std::vector<std::uint64_t>;

// Cycle sums of saturated wins can pass 128 bits; every term is >= 0, so sticking at the top gives the
// same sum in any order.
constexpr Wide WideMax = WideTop;
Wide Add(Wide a, Wide b) {
    Wide r;
    return __builtin_add_overflow(a, b, &r) ? WideMax : r;
}
Wide Mul(Wide a, Wide b) {
    Wide r;
    return __builtin_mul_overflow(a, b, &r) ? WideMax : r;
}
void AddTo(Wide& sum, Wide a, Wide b) { sum = Add(sum, Mul(a, b)); }

// One full-table row as a spin counts it.
struct RowOutcome {
    int row = -1;  // -1: no win
    // Multipliers start at 1 and amounts at 0, so a default outcome changes nothing when it is
    // added or multiplied in.
    int pay = 0, freeSpins = 0, payMult = 1, freeSpinsMult = 1;
    std::uint64_t event = 0;  // bit of the row's bonus event
};

// What the lines of one window add up to, before the scatter joins them.
struct LineSums {
    std::int64_t coins = 0, spins = 0, payMult = 1, spinsMult = 1;  // the played lines
    bool won = false;
    int wonLines = 0;
    std::uint64_t events = 0;
    std::int64_t allCoins = 0, allSpins = 0, allPayMult = 1;  // every line, for the Part's figure
};

// Sums over combinations, each spin weighted by how many combinations show it.
struct Bag {
    Wide paid = 0, paidSquares = 0, freeSpins = 0, hits = 0;
    Wide specLine = 0, specScatter = 0, specWins = 0;
    std::int64_t top = 0;
    Wide topCount = 0;
    std::vector<Wide> events;
    std::vector<Wide> winLines;  // hits by the number of played lines that won

    void AddTop(std::int64_t value, Wide count) {
        if (count == 0) return;
        if (value > top) {
            top = value;
            topCount = count;
        } else if (value == top) {
            topCount = Add(topCount, count);
        }
    }
    void AddScaled(const Bag& b, Wide w) {
        AddTo(paid, b.paid, w);
        AddTo(paidSquares, b.paidSquares, w);
        AddTo(freeSpins, b.freeSpins, w);
        AddTo(hits, b.hits, w);
        AddTo(specLine, b.specLine, w);
        AddTo(specScatter, b.specScatter, w);
        AddTo(specWins, b.specWins, w);
        AddTop(b.top, Mul(b.topCount, w));
        for (std::size_t e = 0; e < events.size(); ++e) AddTo(events[e], b.events[e], w);
        if (winLines.size() < b.winLines.size()) winLines.resize(b.winLines.size(), 0);
        for (std::size_t k = 0; k < b.winLines.size(); ++k) AddTo(winLines[k], b.winLines[k], w);
    }
};

// Bonus events by name, first met in the pay rows, then the scatter rows.
struct Events {
    std::vector<std::string> names;
    std::vector<std::uint64_t> rowBit, scatterBit;  // per full row, per scatter row

    // Gives each distinct name the next free bit, so the pay rows and the scatter rows share a bit
    // when they share a name. A row without a source, without an event entry or with an empty name
    // gets 0, which sets no bit when a spin's events are joined.
    explicit Events(const Machine& m) {
        auto bit = [&](const std::string& name) -> std::uint64_t {
            if (name.empty()) return 0;
            auto it = std::find(names.begin(), names.end(), name);
            if (it == names.end()) {
                // A spin's events travel in one 64-bit mask, so there is no bit left for a 65th
                // name; its rows get 0 and aren't counted.
                if (names.size() == 64) return 0;  // more bonus names than any machine needs
                names.push_back(name);
                it = names.end() - 1;
            }
            return std::uint64_t{1} << (it - names.begin());
        };
        // Source numbers are checked against the event list because a full row may come from no
        // listed row. The result keeps the order of payTableFullSource and is later read by
        // full-row number.
        for (int source : m.payTableFullSource)
            rowBit.push_back(source >= 0 && source < static_cast<int>(m.payTableEvents.size())
                                 ? bit(m.payTableEvents[source])
                                 : 0);
        for (std::size_t i = 0; i < m.scatterPayTable.size(); ++i)
            scatterBit.push_back(i < m.scatterPayEvents.size() ? bit(m.scatterPayEvents[i]) : 0);
    }
};

// The live rules and the Part's CalcWin() sums for one window, from its line sums and scatter count.
class SpinRules {
public:
    // Asks the evaluator once per possible scatter count and keeps the answers, so that Add()
    // needs a count instead of a window. The window gains one scatter per round from the front:
    // entry 3 is the answer for scatters in cells 0, 1 and 2 and nothing else shown. This rests on
    // the scatter win depending on the count alone.
    SpinRules(const WinEvaluator& eval, const Events& events, int lineBet) : eval_(eval), lineBet_(lineBet) {
        std::vector<int> window(eval.CellsCount(), WinEvaluator::NoSymbol);
        const int scatter = eval.machine().scatter_id;
        for (int c = 0; c <= eval.CellsCount(); ++c) {
            if (c > 0) window[c - 1] = scatter;
            scatterByCount_.push_back(eval.FindScatter(window));
            if (!eval.machine().IsSymbol(scatter)) break;  // no scatter symbol: the count stays 0
            const ScatterWin& s = scatterByCount_.back();
            scatterEvent_.push_back(s.Won() ? events.scatterBit[s.row] : 0);
        }
        // Without a scatter symbol the loop leaves after its first answer and before storing an
        // event, so this keeps the two vectors equally long.
        if (scatterEvent_.empty()) scatterEvent_.push_back(0);
    }

    int MaxCount() const { return static_cast<int>(scatterByCount_.size()) - 1; }
    // The count is capped at the last entry, which without a scatter symbol is entry 0.
    const ScatterWin& Scatter(int count) const { return scatterByCount_[std::min(count, MaxCount())]; }

    // Adds one window (weighted) to the bag.
    [[gnu::always_inline]] void Add(const LineSums& l, int scatterCount, Wide weight, Bag& bag) const {
        const ScatterWin& s = Scatter(scatterCount);
        SpinResult& r = scratch_;
        r.winCoins = l.coins;
        r.winSpins = l.spins;
        r.payMultiplier = l.payMult;
        r.freeSpinsMultiplier = l.spinsMult;
        std::uint64_t events = l.events;
        if (s.Won()) {
            r.winCoins = SatAdd(r.winCoins, s.pay);
            r.winSpins = SatAdd(r.winSpins, s.freeSpins);
            r.payMultiplier = SatMul(r.payMultiplier, Mult(s.payMult));
            r.freeSpinsMultiplier = SatMul(r.freeSpinsMultiplier, Mult(s.freeSpinsMult));
            events |= scatterEvent_[std::min(scatterCount, MaxCount())];
        }
        const std::int64_t paid = eval_.PaidCoins(r, lineBet_);
        const std::int64_t spins = eval_.PaidFreeSpins(r, lineBet_);
        AddTo(bag.paid, paid, weight);
        AddTo(bag.paidSquares, Mul(paid, paid), weight);
        AddTo(bag.freeSpins, spins, weight);
        if (l.won || s.Won() || spins > 0) {
            bag.hits += weight;
            if (bag.winLines.size() <= static_cast<std::size_t>(l.wonLines))
                bag.winLines.resize(l.wonLines + 1, 0);
            bag.winLines[l.wonLines] += weight;
        }
        bag.AddTop(paid, weight);
        for (; events; events &= events - 1) bag.events[std::countr_zero(events)] += weight;

        // CalcWin(): the scatter multiplier joins the line pays only; the scatter pays by the whole bet
        const std::int64_t m = SatMul(l.allPayMult, s.Won() ? Mult(s.payMult) : 1);
        const std::int64_t linePay = SatMul(l.allCoins, m);
        const std::int64_t scatterPay = s.Won() ? s.pay : 0;
        AddTo(bag.specLine, linePay, weight);
        AddTo(bag.specScatter, scatterPay, weight);
        if (linePay > 0 || scatterPay > 0 || l.allSpins >= 1) bag.specWins += weight;
    }

private:
    const WinEvaluator& eval_;
    int lineBet_;
    std::vector<ScatterWin> scatterByCount_;
    std::vector<std::uint64_t> scatterEvent_;
    mutable SpinResult scratch_;  // only its sums are used
};

void AddRow(LineSums& s, const RowOutcome& o, bool played, const Events& events) {
    if (o.row < 0) return;
    if (played) {
        s.coins = SatAdd(s.coins, o.pay);
        s.spins = SatAdd(s.spins, o.freeSpins);
        s.payMult = SatMul(s.payMult, Mult(o.payMult));
        s.spinsMult = SatMul(s.spinsMult, Mult(o.freeSpinsMult));
        s.won = true;
        ++s.wonLines;
        s.events |= events.rowBit[o.row];
    }
    s.allCoins = SatAdd(s.allCoins, o.pay);
    s.allSpins = SatAdd(s.allSpins, o.freeSpins);
    s.allPayMult = SatMul(s.allPayMult, Mult(o.payMult));
}

// Copies what a full-table row awards; a negative row number gives the default outcome that
// AddRow() skips.
RowOutcome OutcomeOf(const Machine& m, int row) {
    RowOutcome o;
    if (row < 0) return o;
    const PayLine& r = m.payTableFull[row];
    o.row = row;
    o.pay = r.pay;
    o.freeSpins = r.freeSpins;
    o.payMult = r.payMult;
    o.freeSpinsMult = r.freeSpinsMult;
    return o;
}

// The pay rows a line can still match after each reel, interned per reel. Symbols that the rows treat
// alike on a reel form one class, so a reel branches on classes, not on symbols.
class RowAutomaton {
public:
    explicit RowAutomaton(const WinEvaluator& eval) : reels_(eval.ReelsCount()) {
        const Machine& m = eval.machine();
        const int rows = static_cast<int>(m.payTableFull.size()), symbols = m.SymbolsCount();
        words_ = (rows + 63) / 64;
        classOf_.assign(reels_, std::vector<int>(symbols + 1, 0));
        classes_.resize(reels_);
        for (int r = 0; r < reels_; ++r) {
            std::map<Bits, int> seen;
            for (int id = WinEvaluator::NoSymbol; id < symbols; ++id) {
                Bits mask(words_, 0);
                for (int j = 0; j < rows; ++j) {
                    const auto& line = m.payTableFull[j].line;
                    if (static_cast<int>(line.size()) < reels_) continue;  // never matches
                    if (line[r] < 0 || (id >= 0 && line[r] == id))
                        mask[j / 64] |= std::uint64_t{1} << (j % 64);
                }
                auto [it, fresh] = seen.emplace(mask, static_cast<int>(classes_[r].size()));
                if (fresh) classes_[r].push_back({mask, id});
                classOf_[r][id + 1] = it->second;
            }
        }

        // reel by reel from the set of every row
        Bits all(words_, 0);
        for (int j = 0; j < rows; ++j) all[j / 64] |= std::uint64_t{1} << (j % 64);
        std::vector<std::map<Bits, int>> index(reels_ + 1);
        std::vector<std::vector<int>> tuple;  // a symbol tuple that reaches each state
        auto intern = [&](int level, const Bits& bits, std::vector<int> ids) {
            auto [it, fresh] = index[level].emplace(bits, static_cast<int>(dead_.size()));
            if (fresh) {
                dead_.push_back(
                    std::all_of(bits.begin(), bits.end(), [](std::uint64_t w) { return w == 0; }));
                tuple.push_back(std::move(ids));
                frontier_.back().push_back(it->second);
            }
            return it->second;
        };
        frontier_.emplace_back();
        start_ = intern(0, all, {});
        std::vector<Bits> bitsOf = {all};
        trans_.resize(reels_);
        for (int r = 0; r < reels_; ++r) {
            frontier_.emplace_back();
            const int k = static_cast<int>(classes_[r].size());
            std::vector<std::pair<int, int>> edges;  // (from * k + class, to)
            for (int s : frontier_[r]) {
                for (int c = 0; c < k; ++c) {
                    Bits next = bitsOf[s];
                    for (int w = 0; w < words_; ++w) next[w] &= classes_[r][c].mask[w];
                    std::vector<int> ids = tuple[s];
                    ids.push_back(classes_[r][c].id);
                    const int before = static_cast<int>(dead_.size());
                    const int t = intern(r + 1, next, std::move(ids));
                    if (t >= before) bitsOf.push_back(std::move(next));
                    edges.push_back({s * k + c, t});
                }
            }
            transWidth_.push_back(k);
            trans_[r].assign(dead_.size() * k + k, -1);
            for (auto [at, to] : edges) trans_[r][at] = to;
        }
        best_.assign(dead_.size(), RowOutcome{});
        for (int s : frontier_[reels_])
            if (!dead_[s]) best_[s] = OutcomeOf(m, eval.FindWin(tuple[s]));
        // a state every class of its reel takes to the same place (on the last reel: the same win)
        fixed_.assign(dead_.size(), 0);
        for (int r = 0; r < reels_; ++r)
            for (int s : frontier_[r]) {
                auto place = [&](int c) {
                    const int t = Next(r, s, c);
                    return r + 1 < reels_ || dead_[t] ? t : -2 - best_[t].row;
                };
                bool same = !dead_[s];
                for (int c = 1; same && c < ClassesCount(r); ++c) same = place(c) == place(0);
                fixed_[s] = same;
            }
    }

    int Start() const { return start_; }
    int ClassOf(int reel, int id) const { return classOf_[reel][id + 1]; }
    int ClassesCount(int reel) const { return static_cast<int>(classes_[reel].size()); }
    int ClassSymbol(int reel, int c) const { return classes_[reel][c].id; }
    int Next(int reel, int state, int c) const { return trans_[reel][state * transWidth_[reel] + c]; }
    bool Dead(int state) const { return dead_[state]; }
    // Whatever its reel shows, a line in this state goes on alike: it need not look at that reel.
    bool Fixed(int state) const { return fixed_[state]; }
    const RowOutcome& Best(int state) const { return best_[state]; }

private:
    struct Class {
        Bits mask;
        int id;  // a symbol of the class
    };
    int reels_, words_ = 0, start_ = 0;
    std::vector<std::vector<int>> classOf_;
    std::vector<std::vector<Class>> classes_;
    std::vector<std::vector<int>> frontier_;
    std::vector<std::vector<int>> trans_;
    std::vector<int> transWidth_;
    std::vector<char> dead_, fixed_;
    std::vector<RowOutcome> best_;
};

// The ids a reel shows at each stop, through the evaluator's own window rule.
// A held reel (`held` gives its stop, -1 for a reel that turns) shows the one window of its stop.
std::vector<std::vector<int>> ReelWindows(const WinEvaluator& eval, int reel,
                                          const std::vector<int>& held = {}) {
    const Machine& m = eval.machine();
    std::vector<int> stops(eval.ReelsCount(), 0), window(eval.CellsCount());
    std::vector<std::vector<int>> out;
    const int n = static_cast<int>(m.reels[reel].symbOrder.size());
    const bool fixed = reel < static_cast<int>(held.size()) && held[reel] >= 0;
    for (int k = fixed ? held[reel] : 0; k < (fixed ? held[reel] + 1 : n); ++k) {
        stops[reel] = k;
        eval.WindowAt(stops, window);
        out.emplace_back(window.begin() + eval.CellIndex(reel, 0),
                         window.begin() + eval.CellIndex(reel, 0) + eval.RowsOf(reel));
    }
    return out;
}

int ScatterCount(const Machine& m, const std::vector<int>& ids) {
    // Returns 0 when the machine has no scatter symbol, which fits the single entry SpinRules
    // holds in that case.
    if (!m.IsSymbol(m.scatter_id)) return 0;
    return static_cast<int>(std::count(ids.begin(), ids.end(), m.scatter_id));
}

// The line's window row on each reel, -1 where it crosses none.
std::vector<std::vector<int>> LineRows(const WinEvaluator& eval) {
    std::vector<std::vector<int>> rows;
    for (int l = 0; l < eval.LinesCount(); ++l) {
        std::vector<int> r(eval.ReelsCount(), -1);
        for (int reel = 0; reel < eval.ReelsCount(); ++reel) {
            // Line cells are numbered across the whole window, so the reel's first cell is taken
            // off: cell 7 on a reel that starts at cell 6 is row 1.
            const int cell = eval.LineCells(l)[reel];
            if (cell >= 0) r[reel] = cell - eval.CellIndex(reel, 0);
        }
        rows.push_back(std::move(r));
    }
    return rows;
}

// A reel's stops as the walk groups them: stops alike for every line (and in scatters) are one group.
struct WalkReel {
    struct Group {
        std::vector<int> key;  // each line's class, then the scatter count
        std::int64_t weight;
    };
    static constexpr int MaskRows = 16;
    std::vector<Group> groups;
    std::vector<std::vector<int>> rowClasses;  // per group: each row's class
    std::vector<std::uint32_t> rowBit;         // per line: the row it crosses (none on a reel past MaskRows)
    std::uint32_t fullMask = 0;
    mutable std::unordered_map<std::uint32_t, std::vector<Group>> masked;

    // `windows`: the ids each stop shows on the reel.
    WalkReel(const WinEvaluator& eval, const RowAutomaton& automaton,
             const std::vector<std::vector<int>>& lineRows, int r,
             const std::vector<std::vector<int>>& windows) {
        const Machine& m = eval.machine();
        const int lines = eval.LinesCount();
        auto normal = [&](int id) { return m.IsSymbol(id) ? id : WinEvaluator::NoSymbol; };
        std::map<std::vector<int>, int> seen;
        for (const auto& ids : windows) {
            std::vector<int> key;
            for (int l = 0; l < lines; ++l)
                key.push_back(automaton.ClassOf(
                    r, lineRows[l][r] < 0 ? WinEvaluator::NoSymbol : normal(ids[lineRows[l][r]])));
            key.push_back(ScatterCount(m, ids));
            auto [it, fresh] = seen.emplace(key, static_cast<int>(groups.size()));
            if (fresh) {
                groups.push_back({std::move(key), 0});
                std::vector<int> classes;
                for (int row = 0; row < eval.RowsOf(r); ++row)
                    classes.push_back(automaton.ClassOf(r, normal(ids[row])));
                rowClasses.push_back(std::move(classes));
            }
            ++groups[it->second].weight;
        }
        for (int l = 0; l < lines; ++l) {
            const bool crosses = lineRows[l][r] >= 0 && eval.RowsOf(r) <= MaskRows;
            rowBit.push_back(crosses ? 1u << lineRows[l][r] : 0u);
            fullMask |= rowBit.back();
        }
    }

    // The stops grouped by what the rows in `mask` show: only those rows can keep a live line alive, so
    // stops alike there walk as one. Built once per mask.
    const std::vector<Group>& GroupsFor(std::uint32_t mask) const {
        if (mask == fullMask) return groups;
        auto [it, fresh] = masked.try_emplace(mask);
        if (!fresh) return it->second;
        std::map<std::vector<int>, std::size_t> seen;
        for (std::size_t g = 0; g < groups.size(); ++g) {
            std::vector<int> key = {groups[g].key.back()};
            for (std::size_t row = 0; row < rowClasses[g].size(); ++row)
                if (mask >> row & 1) key.push_back(rowClasses[g][row]);
            auto [at, first] = seen.emplace(std::move(key), it->second.size());
            if (first)
                it->second.push_back(groups[g]);
            else
                it->second[at->second].weight += groups[g].weight;
        }
        return it->second;
    }
};

// The partial windows that reach a reel, each with the number of stop combinations of the reels before it
// that lead there: what a hold table's walks holding that reel first share.
struct WalkFrontier {
    int reel = 0;  // 0: none, the walks start from the first reel
    std::vector<std::pair<std::vector<int>, std::uint64_t>> windows;  // scatters, then each live line's state
    std::vector<std::vector<std::uint64_t>>
        lost;  // windows where every line lost on a reel, by scatter count
};

// The pruned depth-first walk over the stops.
class PrunedWalk {
public:
    // `shared`: the turning reels as grouped once for many walks (a hold table's).
    PrunedWalk(const WinEvaluator& eval, const RowAutomaton& automaton, const SpinRules& rules,
               const Events& events, int played, Bag& bag, const std::vector<int>& held = {},
               const std::vector<WalkReel>* shared = nullptr)
        : eval_(eval), rules_(rules), events_(events), auto_(automaton), played_(played), bag_(bag) {
        reels_ = eval.ReelsCount();
        lines_ = eval.LinesCount();
        const auto lineRows = LineRows(eval);
        for (int r = 0; r < reels_; ++r) {
            const bool fixed = r < static_cast<int>(held.size()) && held[r] >= 0;
            if (shared && !fixed) {
                reel_.push_back(&(*shared)[r]);
            } else {
                owned_.push_back(
                    std::make_unique<WalkReel>(eval, auto_, lineRows, r, ReelWindows(eval, r, held)));
                reel_.push_back(owned_.back().get());
            }
        }
        // per reel, the scatter-count distribution of the reels from it on
        const int maxCount = eval.CellsCount();
        suffix_.assign(reels_ + 1, std::vector<Wide>(maxCount + 1, 0));
        suffix_[reels_][0] = 1;
        for (int r = reels_ - 1; r >= 0; --r)
            for (const auto& g : reel_[r]->groups)
                for (int c = 0; c + g.key.back() <= maxCount; ++c)
                    suffix_[r][c + g.key.back()] += suffix_[r + 1][c] * g.weight;
        // a window where no line wins, by the scatter count so far and the first reel still to come
        tail_.assign(reels_ + 1, std::vector<Bag>(maxCount + 1));
        for (int r = 0; r <= reels_; ++r)
            for (int sc = 0; sc <= maxCount; ++sc) {
                Bag& t = tail_[r][sc];
                t.events.assign(events.names.size(), 0);
                for (int c = 0; sc + c <= maxCount; ++c)
                    if (suffix_[r][c] != 0) rules_.Add(LineSums{}, sc + c, suffix_[r][c], t);
            }
        states_.assign((reels_ + 1) * lines_, 0);
        alive_.assign((reels_ + 1) * lines_, 0);
        maxCount_ = maxCount;
        dead_.assign(reels_ * (maxCount + 1), 0);
        work_.subtrees.assign(reels_, 0);
    }

    const WalkWork& Work() const { return work_; }

    // The walk's work counted ahead of it, reel by reel over the distinct partial windows, without the
    // last reel's walks or any sums. Stops (complete = false) past `seconds` or once more distinct
    // windows are met than the walk remembers: it then takes longer than the count.
    WalkWork Count(double seconds) const {
        const auto deadline = std::chrono::steady_clock::now() +
                              std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                  std::chrono::duration<double>(std::max(0.0, seconds)));
        WalkWork w;
        w.subtrees.assign(reels_, 0);
        if (reels_ == 0 || lines_ == 0 || auto_.Dead(auto_.Start())) return w;
        // a partial window: the scatters so far, then each live line and its state
        std::vector<std::vector<int>> level(1, {0});
        for (int l = 0; l < lines_; ++l) level[0].insert(level[0].end(), {l, auto_.Start()});
        std::size_t remembered = 0, tried = 0;
        std::vector<int> next;
        for (int r = 0; r + 1 < reels_; ++r) {
            std::unordered_set<std::vector<int>, KeyHash> seen;
            const bool toLast = r + 2 == reels_;
            auto maskOf = [&](int reel, const std::vector<int>& k) {
                std::uint32_t mask = 0;
                for (std::size_t i = 1; i < k.size(); i += 2) mask |= RowsLookedAt(reel, k[i], k[i + 1]);
                return mask;
            };
            for (const auto& key : level) {
                const int alive = static_cast<int>(key.size() - 1) / 2;
                const auto& groups = GroupsFor(r, maskOf(r, key));
                w.groups += groups.size();
                w.lineSteps += groups.size() * alive;
                if (r > 0) ++w.subtrees[r];
                for (const Group& g : groups) {
                    if ((++tried & 1023) == 0 && std::chrono::steady_clock::now() >= deadline) {
                        w.complete = false;
                        return w;
                    }
                    next.assign(1, key[0] + g.key.back());
                    for (int i = 0; i < alive; ++i) {
                        const int l = key[1 + 2 * i], t = auto_.Next(r, key[2 + 2 * i], g.key[l]);
                        if (!auto_.Dead(t)) next.insert(next.end(), {l, t});
                    }
                    if (next.size() == 1) continue;
                    if (toLast) {
                        const std::uint64_t lastGroups =
                            GroupsFor(reels_ - 1, maskOf(reels_ - 1, next)).size();
                        ++w.lastReelWalks;
                        w.groups += lastGroups;
                        w.lineSteps += lastGroups * ((next.size() - 1) / 2);
                    } else if (seen.insert(next).second && ++remembered > MemoLimit) {
                        w.complete = false;
                        return w;
                    }
                }
            }
            level.assign(seen.begin(), seen.end());
        }
        if (reels_ == 1) {
            std::uint32_t mask = 0;
            for (int l = 0; l < lines_; ++l) mask |= RowsLookedAt(0, l, auto_.Start());
            w.groups = GroupsFor(0, mask).size();
            w.lineSteps = w.groups * lines_;
            w.lastReelWalks = 1;
        }
        return w;
    }

    // Gives up (and returns false) once `seconds` have passed; the sums are then incomplete.
    bool Run(double seconds = std::numeric_limits<double>::infinity()) {
        if (seconds < std::numeric_limits<double>::infinity())
            deadline_ = std::chrono::steady_clock::now() +
                        std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                            std::chrono::duration<double>(std::max(0.0, seconds)));
        if (reels_ == 0) return true;
        int* alive = alive_.data();
        for (int l = 0; l < lines_; ++l) {
            states_[l] = auto_.Start();
            alive[l] = l;
        }
        if (lines_ == 0 || auto_.Dead(auto_.Start())) {
            bag_.AddScaled(tail_[0][0], 1);
            return true;
        }
        Walk(0, lines_, 0, 1, bag_);
        return !late_;
    }

    // The partial windows reaching reel `to` over every stop of the reels before it (left at the first reel
    // when there are more than the walk would remember).
    WalkFrontier Forward(int to) const {
        WalkFrontier f;
        if (to <= 0 || to >= reels_ || lines_ == 0 || auto_.Dead(auto_.Start())) return f;
        std::vector<int> root = {0};
        for (int l = 0; l < lines_; ++l) root.insert(root.end(), {l, auto_.Start()});
        std::unordered_map<std::vector<int>, std::uint64_t, KeyHash> level = {{root, 1}};
        f.lost.assign(to, std::vector<std::uint64_t>(maxCount_ + 1, 0));
        std::vector<int> next;
        for (int r = 0; r < to; ++r) {
            std::unordered_map<std::vector<int>, std::uint64_t, KeyHash> reached;
            for (const auto& [key, w] : level) {
                std::uint32_t mask = 0;
                for (std::size_t i = 1; i < key.size(); i += 2) mask |= RowsLookedAt(r, key[i], key[i + 1]);
                for (const Group& g : GroupsFor(r, mask)) {
                    next.assign(1, key[0] + g.key.back());
                    for (std::size_t i = 1; i < key.size(); i += 2) {
                        const int t = auto_.Next(r, key[i + 1], g.key[key[i]]);
                        if (!auto_.Dead(t)) next.insert(next.end(), {key[i], t});
                    }
                    const std::uint64_t n = w * static_cast<std::uint64_t>(g.weight);
                    if (next.size() == 1)
                        f.lost[r][next[0]] += n;
                    else
                        reached[next] += n;
                }
                if (reached.size() > MemoLimit) return WalkFrontier{};
            }
            level = std::move(reached);
        }
        f.reel = to;
        f.windows.assign(level.begin(), level.end());
        return f;
    }

    // Run(), from the windows of a frontier built over the same reels before it.
    void RunFrom(const WalkFrontier& f) {
        if (f.reel == 0) {
            Run();
            return;
        }
        int* alive = alive_.data() + f.reel * lines_;
        int* states = states_.data() + f.reel * lines_;
        for (const auto& [key, w] : f.windows) {
            const int n = static_cast<int>(key.size() - 1) / 2;
            for (int i = 0; i < n; ++i) {
                alive[i] = key[1 + 2 * i];
                states[alive[i]] = key[2 + 2 * i];
            }
            Walk(f.reel, n, key[0], w, bag_);
        }
        for (int r = 0; r < f.reel; ++r)
            for (int sc = 0; sc <= maxCount_; ++sc)
                if (f.lost[r][sc]) bag_.AddScaled(tail_[r + 1][sc], f.lost[r][sc]);
    }

private:
    using Group = WalkReel::Group;

    // The rows the live lines look at on a reel (every row on a reel of more than MaskRows).
    std::uint32_t RowsLookedAt(int r, int line, int state) const {
        return auto_.Fixed(state) ? 0u : reel_[r]->rowBit[line];
    }

    const std::vector<Group>& GroupsFor(int r, std::uint32_t mask) const { return reel_[r]->GroupsFor(mask); }

    // What a subtree adds depends only on the reel it starts at, the scatters so far and the live lines'
    // states: each such subtree is walked once and its sums scaled by the ways to reach it.
    static constexpr std::size_t MemoLimit =
        200'000;  // a few hundred bytes each; the 5 x 100 machine needs 4 452
    struct KeyHash {
        std::size_t operator()(const std::vector<int>& k) const {
            std::uint64_t h = 1469598103934665603ull;
            for (int v : k) h = (h ^ static_cast<std::uint32_t>(v)) * 1099511628211ull;
            return static_cast<std::size_t>(h);
        }
    };

    void Walk(int r, int aliveCount, int scatters, std::uint64_t weight, Bag& out) {
        if (deadline_ &&
            (late_ || ((++calls_ & 63) == 1 && std::chrono::steady_clock::now() >= *deadline_))) {
            late_ = true;
            return;
        }
        if (r == 0 || r + 1 == reels_) {  // the last reel is quicker walked than looked up
            WalkStops(r, aliveCount, scatters, weight, out);
            return;
        }
        const int* alive = alive_.data() + r * lines_;
        const int* states = states_.data() + r * lines_;
        std::vector<int> key = {r, scatters};
        for (int i = 0; i < aliveCount; ++i) {
            key.push_back(alive[i]);
            key.push_back(states[alive[i]]);
        }
        if (auto it = memo_.find(key); it != memo_.end()) {
            out.AddScaled(it->second, weight);
            return;
        }
        ++work_.subtrees[r];
        Bag sub;
        sub.events.assign(events_.names.size(), 0);
        WalkStops(r, aliveCount, scatters, 1, sub);
        out.AddScaled(sub, weight);
        if (memo_.size() < MemoLimit) memo_.emplace(std::move(key), std::move(sub));
    }

    // Weights fit 64 bits: none exceeds the number of combinations.
    void WalkStops(int r, int aliveCount, int scatters, std::uint64_t weight, Bag& out) {
        const int* alive = alive_.data() + r * lines_;
        const int* states = states_.data() + r * lines_;
        int* nextAlive = alive_.data() + (r + 1) * lines_;
        int* nextStates = states_.data() + (r + 1) * lines_;
        const bool last = r + 1 == reels_;
        std::uint32_t mask = 0;
        for (int i = 0; i < aliveCount; ++i) mask |= RowsLookedAt(r, alive[i], states[alive[i]]);
        const auto& groups = GroupsFor(r, mask);
        work_.groups += groups.size();
        work_.lineSteps += groups.size() * aliveCount;
        if (last) ++work_.lastReelWalks;
        // the stops after which no line can win, by scatter count: summed once per count
        std::uint64_t* dead = dead_.data() + r * (maxCount_ + 1);
        std::fill(dead, dead + maxCount_ + 1, 0);
        for (const Group& g : groups) {
            const std::uint64_t w = weight * g.weight;
            const int sc = scatters + g.key.back();
            int n = 0;
            for (int i = 0; i < aliveCount; ++i) {
                const int l = alive[i];
                const int t = auto_.Next(r, states[l], g.key[l]);
                if (auto_.Dead(t)) continue;
                nextStates[l] = t;
                nextAlive[n++] = l;
            }
            if (n == 0) {
                dead[sc] += w;
            } else if (!last) {
                Walk(r + 1, n, sc, w, out);
            } else {
                LineSums sums;
                for (int i = 0; i < n; ++i) {
                    const int l = nextAlive[i];
                    AddRow(sums, auto_.Best(nextStates[l]), l < played_, events_);
                }
                rules_.Add(sums, sc, w, out);
            }
        }
        for (int sc = 0; sc <= maxCount_; ++sc)
            if (dead[sc]) out.AddScaled(tail_[r + 1][sc], dead[sc]);
    }

    const WinEvaluator& eval_;
    const SpinRules& rules_;
    const Events& events_;
    const RowAutomaton& auto_;
    int played_, reels_ = 0, lines_ = 0;
    Bag& bag_;
    std::vector<const WalkReel*> reel_;
    std::vector<std::unique_ptr<WalkReel>> owned_;  // the reels not shared
    std::vector<std::vector<Wide>> suffix_;
    std::vector<std::vector<Bag>> tail_;
    std::vector<int> states_, alive_;
    int maxCount_ = 0;
    std::vector<std::uint64_t> dead_;
    std::unordered_map<std::vector<int>, Bag, KeyHash> memo_;
    std::optional<std::chrono::steady_clock::time_point> deadline_;
    std::uint64_t calls_ = 0;
    bool late_ = false;
    WalkWork work_;
};

// The jackpot each combination wins, from the symbol counts of the reels: a count that can no longer
// reach the smallest jackpot is dropped, so few count vectors survive to the last reels.
// `shown`, when given: the ids each stop of each reel shows (worked out once for many held walks).
std::array<Wide, 3> JackPotCounts(const WinEvaluator& eval, const std::vector<int>& held = {},
                                  const std::vector<std::vector<std::vector<int>>>* shown = nullptr) {
    std::array<Wide, 3> out{};
    const Machine& m = eval.machine();
    if (!m.UseAnyJackPot()) return out;
    std::vector<int> tracked;
    for (int id = 0; id < m.SymbolsCount(); ++id)
        if (m.jp_symbol_id == -1 || id == m.jp_symbol_id) tracked.push_back(id);
    int least = eval.CellsCount() + 1, most = 1;
    auto use = [&](bool on, int count) {
        if (on && count >= 1) least = std::min(least, count), most = std::max(most, count);
    };
    use(m.useMiniJacPot, m.miniJackPotCount);
    use(m.useMaxiJacPot, m.maxiJackPotCount);
    use(m.useMegaJacPot, m.megaJackPotCount);
    if (least > eval.CellsCount() || tracked.empty()) return out;
    const int bits = std::bit_width(static_cast<unsigned>(most));
    const bool packs = static_cast<int>(tracked.size()) * bits <= 64;
    std::vector<int> slot(m.SymbolsCount(), -1);
    for (std::size_t i = 0; i < tracked.size(); ++i) slot[tracked[i]] = static_cast<int>(i);

    // a count vector as a string of bytes (or 64 packed bits when they fit, the usual case)
    using Counts = std::vector<int>;
    auto pack = [&](const Counts& c) {
        std::uint64_t k = 0;
        for (std::size_t i = 0; i < c.size(); ++i) k |= static_cast<std::uint64_t>(c[i]) << (i * bits);
        return k;
    };
    std::map<Counts, Wide> wide;
    std::unordered_map<std::uint64_t, std::pair<Counts, Wide>> level;
    auto put = [&](Counts&& c, Wide w) {
        if (packs) {
            auto& e = level[pack(c)];
            if (e.first.empty()) e.first = std::move(c);
            e.second += w;
        } else {
            wide[std::move(c)] += w;
        }
    };
    put(Counts(tracked.size(), 0), 1);
    int remaining = eval.CellsCount();
    for (int r = 0; r < eval.ReelsCount(); ++r) {
        std::map<std::vector<int>, std::int64_t> windows;  // per reel: each tracked symbol's count
        const bool fixed = r < static_cast<int>(held.size()) && held[r] >= 0;
        std::vector<std::vector<int>> own;
        if (!shown)
            own = ReelWindows(eval, r, held);
        else if (fixed)
            own = {(*shown)[r][held[r]]};
        for (const auto& ids : shown && !fixed ? (*shown)[r] : own) {
            std::vector<int> add(tracked.size(), 0);
            for (int id : ids)
                if (m.IsSymbol(id) && slot[id] >= 0) ++add[slot[id]];
            ++windows[add];
        }
        remaining -= eval.RowsOf(r);
        std::vector<std::pair<Counts, Wide>> current;
        if (packs) {
            for (auto& [k, e] : level) current.push_back(std::move(e));
            level.clear();
        } else {
            for (auto& [c, w] : wide) current.push_back({c, w});
            wide.clear();
        }
        for (const auto& [c, w] : current)
            for (const auto& [add, n] : windows) {
                Counts next(c.size());
                for (std::size_t i = 0; i < c.size(); ++i) {
                    const int v = std::min(c[i] + add[i], most);
                    next[i] = v + remaining < least ? 0 : v;
                }
                put(std::move(next), w * n);
            }
    }
    // the type through the evaluator's own rule, on a window holding the counts
    std::vector<int> window(eval.CellsCount());
    SpinResult result;
    auto judge = [&](const Counts& c, Wide w) {
        std::fill(window.begin(), window.end(), WinEvaluator::NoSymbol);
        int cell = 0;
        for (std::size_t i = 0; i < c.size(); ++i)
            for (int k = 0; k < c[i]; ++k) window[cell++] = tracked[i];
        eval.Search(window, 0, result);
        if (result.jackPotType != JackPotType::None) out[static_cast<int>(result.jackPotType) - 1] += w;
    };
    if (packs)
        for (const auto& [k, e] : level) judge(e.first, e.second);
    else
        for (const auto& [c, w] : wide) judge(c, w);
    return out;
}

// Every line alone over the symbol counts of the reels: the sums of its pays and free spins over the
// cycle (each line's tuple shows symbol x on reel r in count_r(x) stops, whichever row it crosses).
struct LineCycle {
    Wide pay = 0, freeSpins = 0;
};

// Weighs each symbol class by how many stops show it, then multiplies the weights along every path
// that can still win. Classes on 2, 3 and 4 stops of three reels make 24 combinations, and a row
// that pays 10 adds 240. Of the rows it reads just whether each is negative.
LineCycle DecomposeLine(const WinEvaluator& eval, const RowAutomaton& a, const std::vector<int>& rows) {
    const Machine& m = eval.machine();
    const int reels = eval.ReelsCount();
    std::vector<std::vector<Wide>> weight(reels);  // per reel, per class
    for (int r = 0; r < reels; ++r) {
        weight[r].assign(a.ClassesCount(r), 0);
        const auto& strip = m.reels[r].symbOrder;
        if (rows[r] < 0) {
            // A reel the line doesn't cross shows it no symbol at any stop, so the whole strip
            // weighs on the class of NoSymbol and the combination count stays complete.
            weight[r][a.ClassOf(r, WinEvaluator::NoSymbol)] = static_cast<std::int64_t>(strip.size());
        } else {
            for (int id : strip) weight[r][a.ClassOf(r, m.IsSymbol(id) ? id : WinEvaluator::NoSymbol)] += 1;
        }
    }
    LineCycle out;
    // The lambda takes itself as an argument because it can't call itself by name.
    auto walk = [&](auto&& self, int r, int state, Wide w) -> void {
        if (r == reels) {
            const RowOutcome& o = a.Best(state);
            AddTo(out.pay, w, o.pay);
            AddTo(out.freeSpins, w, o.freeSpins);
            return;
        }
        for (int c = 0; c < a.ClassesCount(r); ++c) {
            if (weight[r][c] == 0) continue;
            const int t = a.Next(r, state, c);
            if (!a.Dead(t)) self(self, r + 1, t, w * weight[r][c]);
        }
    };
    if (reels > 0 && !a.Dead(a.Start())) walk(walk, 0, a.Start(), 1);
    return out;
}

// Keeps the low 64 bits without a check, so it is meant for counts of combinations; pay sums stay
// Wide.
std::uint64_t Narrow(Wide v) { return static_cast<std::uint64_t>(v); }

// The joint sums out of a bag into the figures.
void TakeJoint(CycleFigures& f, const Bag& bag) {
    f.paidSquares = bag.paidSquares;
    f.hits = Narrow(bag.hits);
    f.spec.wins = Narrow(bag.specWins);
    f.topAward = bag.top;
    f.topAwardCount = Narrow(bag.topCount);
    for (const Wide& e : bag.events) f.eventSpins.push_back(Narrow(e));
    for (const Wide& k : bag.winLines) f.winLinesSpins.push_back(Narrow(k));
}

}  // namespace

WalkWork ExactCycle::CountWalk(double seconds, const std::vector<int>& held) const {
    const Machine& m = eval_.machine();
    if (m.reels.empty()) return {};
    const Events events(m);
    const SpinRules rules(eval_, events, 1);
    const RowAutomaton a(eval_);
    Bag bag;
    bag.events.assign(events.names.size(), 0);
    return PrunedWalk(eval_, a, rules, events, eval_.LinesCount(), bag, held).Count(seconds);
}

std::vector<CycleFigures> ExactCycle::RunHeld(int lines, int lineBet,
                                              const std::vector<std::vector<int>>& heldStops,
                                              double* sharedSeconds) const {
    const auto begin = std::chrono::steady_clock::now();
    double frontierSeconds = 0;
    const Machine& m = eval_.machine();
    const Events events(m);
    const SpinRules rules(eval_, events, std::max(1, lineBet));
    const RowAutomaton a(eval_);
    std::vector<CycleFigures> out;
    // the turning reels are the same in every held walk: their windows and groups are worked out once
    std::vector<std::vector<std::vector<int>>> shown;
    std::vector<WalkReel> turning;
    const auto lineRows = LineRows(eval_);
    for (int r = 0; r < m.ReelsCount(); ++r) {
        shown.push_back(ReelWindows(eval_, r));
        turning.emplace_back(eval_, a, lineRows, r, shown.back());
    }
    // walks holding the same first reel share the windows that reach it
    std::map<int, WalkFrontier> frontiers;
    auto frontierOf = [&](const std::vector<int>& held) -> const WalkFrontier& {
        int first = 0;
        while (first < static_cast<int>(held.size()) && held[first] < 0) ++first;
        if (first >= m.ReelsCount()) first = 0;
        if (auto it = frontiers.find(first); it != frontiers.end()) return it->second;
        const auto start = std::chrono::steady_clock::now();
        Bag unused;
        unused.events.assign(events.names.size(), 0);
        frontiers[first] = PrunedWalk(eval_, a, rules, events, lines, unused, {}, &turning).Forward(first);
        frontierSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        return frontiers[first];
    };
    const double setupSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    for (const auto& held : heldStops) {
        CycleFigures f;
        f.method = Name(CycleMethod::Pruned);
        f.lines = std::clamp(lines, 0, eval_.LinesCount());
        f.lineBet = std::max(1, lineBet);
        f.spec.lines = eval_.LinesCount();
        Wide combos = m.reels.empty() ? 0 : 1;
        for (int r = 0; r < m.ReelsCount(); ++r)
            if (r >= static_cast<int>(held.size()) || held[r] < 0)
                combos *= static_cast<std::int64_t>(m.reels[r].symbOrder.size());
        f.combinations = combos;
        f.spec.calcs = Narrow(std::min<Wide>(combos, std::numeric_limits<std::uint64_t>::max()));
        f.events = events.names;
        if (combos > 0) {
            Bag bag;
            bag.events.assign(events.names.size(), 0);
            PrunedWalk walk(eval_, a, rules, events, f.lines, bag, held, &turning);
            walk.RunFrom(frontierOf(held));
            f.walk = walk.Work();
            const auto jp = JackPotCounts(eval_, held, &shown);
            for (int t = 0; t < 3; ++t) f.jackPots[t] = Narrow(jp[t]);
            f.paid = bag.paid;
            f.freeSpins = bag.freeSpins;
            f.spec.linePay = bag.specLine;
            f.spec.scatterPay = bag.specScatter;
            TakeJoint(f, bag);
        }
        out.push_back(std::move(f));
    }
    if (sharedSeconds) *sharedSeconds = setupSeconds + frontierSeconds;
    return out;
}

const char* ExactCycle::Name(CycleMethod method) {
    switch (method) {
        case CycleMethod::Literal:
            return "literal";
        case CycleMethod::Decomposition:
            return "decomposition";
        case CycleMethod::Pruned:
            return "pruned";
    }
    return "";
}

// Compares with Name(), so the spellings live in one place and must match exactly. A new method
// has to be added to this list as well, or its name won't be recognised.
std::optional<CycleMethod> ExactCycle::Parse(std::string_view name) {
    for (auto m : {CycleMethod::Literal, CycleMethod::Decomposition, CycleMethod::Pruned})
        if (name == Name(m)) return m;
    return std::nullopt;
}

bool ExactCycle::DecompositionValid() const {
    const Machine& m = eval_.machine();
    // Lines of 10 and 4 with a multiplier of 2 on the second pay (10 + 4) * 2 = 28 together, but
    // 10 + 8 = 18 taken alone. That is why one multiplier above 1 rules the method out.
    for (const auto& row : m.payTableFull)
        if (row.payMult > 1 || row.freeSpinsMult > 1) return false;
    if (m.useScatter)
        for (const auto& row : m.scatterPayTable)
            if (row.payMult > 1 || row.freeSpinsMult > 1) return false;
    return true;
}

CycleFigures ExactCycle::Run(CycleMethod method, int lines, int lineBet, bool joint,
                             double walkSeconds) const {
    const auto begin = std::chrono::steady_clock::now();
    const Machine& m = eval_.machine();
    CycleFigures f;
    f.method = Name(method);
    f.lines = std::clamp(lines, 0, eval_.LinesCount());
    f.lineBet = std::max(1, lineBet);
    f.spec.lines = eval_.LinesCount();
    Wide combos = m.reels.empty() ? 0 : 1;
    for (const auto& reel : m.reels) combos *= static_cast<std::int64_t>(reel.symbOrder.size());
    f.combinations = combos;
    f.spec.calcs = Narrow(std::min<Wide>(combos, std::numeric_limits<std::uint64_t>::max()));

    const Events events(m);
    f.events = events.names;
    Bag bag;
    bag.events.assign(events.names.size(), 0);
    const SpinRules rules(eval_, events, f.lineBet);
    const bool decompose = method == CycleMethod::Decomposition;
    f.joint = !decompose || (joint && f.combinations <= JointLimit);

    if (combos == 0) {
        f.joint = true;
    } else if (method == CycleMethod::Literal) {
        SpinResult r;
        PayoutStatistics::ForEachStop(eval_, [&](std::span<const int>, std::span<const int> window) {
            eval_.Search(window, eval_.LinesCount(), r);
            LineSums sums;
            for (const LineWin& w : r.lineWins) AddRow(sums, OutcomeOf(m, w.row), w.line < f.lines, events);
            rules.Add(sums, r.scatter.count, 1, bag);
            if (r.jackPotType != JackPotType::None) ++f.jackPots[static_cast<int>(r.jackPotType) - 1];
        });
    } else {
        if (f.joint) {
            const RowAutomaton a(eval_);
            PrunedWalk walk(eval_, a, rules, events, f.lines, bag);
            if (!walk.Run(decompose ? walkSeconds : std::numeric_limits<double>::infinity())) f.joint = false;
            f.walk = walk.Work();
        }
        const auto jp = JackPotCounts(eval_);
        for (int t = 0; t < 3; ++t) f.jackPots[t] = Narrow(jp[t]);
    }

    if (decompose) {
        // lines alike on which reels they cross have the same sums
        const RowAutomaton a(eval_);
        std::map<std::vector<int>, LineCycle> byShape;
        Wide linePlayed = 0, lineAll = 0, spinsPlayed = 0;
        const auto lineRows = LineRows(eval_);
        for (int l = 0; l < eval_.LinesCount(); ++l) {
            std::vector<int> shape = lineRows[l];
            for (int& row : shape) row = row < 0 ? -1 : 0;
            auto it = byShape.find(shape);
            if (it == byShape.end()) it = byShape.emplace(shape, DecomposeLine(eval_, a, shape)).first;
            lineAll = Add(lineAll, it->second.pay);
            if (l < f.lines) {
                linePlayed = Add(linePlayed, it->second.pay);
                spinsPlayed = Add(spinsPlayed, it->second.freeSpins);
            }
        }
        // the scatter by its count distribution over the whole window
        std::vector<Wide> dist = {1};
        for (int r = 0; r < eval_.ReelsCount(); ++r) {
            std::vector<Wide> next(dist.size() + eval_.RowsOf(r), 0);
            for (const auto& ids : ReelWindows(eval_, r)) {
                const int c = ScatterCount(m, ids);
                for (std::size_t k = 0; k < dist.size(); ++k) next[k + c] += dist[k];
            }
            dist = std::move(next);
        }
        Wide scatterPay = 0, scatterSpins = 0;
        for (int c = 0; c < static_cast<int>(dist.size()); ++c) {
            const ScatterWin& s = rules.Scatter(c);
            if (s.Won()) {
                AddTo(scatterPay, dist[c], s.pay);
                AddTo(scatterSpins, dist[c], s.freeSpins);
            }
        }
        const int coinBet = m.useLineBetMultiplier ? f.lineBet : 1;
        const int spinBet = m.useLineBetFreeSpinMultiplier ? f.lineBet : 1;
        f.paid = Mul(Add(linePlayed, scatterPay), coinBet);
        f.freeSpins = Mul(Add(spinsPlayed, scatterSpins), spinBet);
        f.spec.linePay = lineAll;
        f.spec.scatterPay = scatterPay;
    } else {
        f.paid = bag.paid;
        f.freeSpins = bag.freeSpins;
        f.spec.linePay = bag.specLine;
        f.spec.scatterPay = bag.specScatter;
    }
    if (f.joint) TakeJoint(f, bag);
    f.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    return f;
}

}  // namespace Tarvo
