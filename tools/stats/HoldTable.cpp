/*
 * Tabulates what holding reels does to a machine's return: for each number of held reels, the best
 * and the average total over the choices of which reels to hold and which windows they show. Stops
 * that show the same window are merged and counted, so each window is walked once and weighted by
 * its stops. Build walks every choice through ExactCycle; Estimate times a small sample of them
 * and scales the result up, to tell beforehand what a build would cost. Both take their windows
 * from DistinctWindows and their reel sets from ReelSets.
 */
#include "HoldTable.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <map>

#include "slot/maths/WholeReturn.h"

namespace Tarvo {

namespace {

// The distinct windows of a reel: a stop that shows each, and how many stops show it.
std::vector<std::pair<int, std::uint64_t>> DistinctWindows(const Machine& m, int reel) {
    const auto& strip = m.reels[reel].symbOrder;
    const int n = static_cast<int>(strip.size()), rows = std::max(0, m.reels[reel].rows);
    std::map<std::vector<int>, std::size_t> seen;
    std::vector<std::pair<int, std::uint64_t>> out;
    for (int stop = 0; stop < n; ++stop) {
        std::vector<int> ids;
        // The index wraps round the strip, so the last stops show symbols from its start. On a
        // strip of 1, 2, 1, 2 with two rows, stops 0 and 2 both read {2, 1} and stops 1 and 3 both
        // read {1, 2}, which gives {0, 2} and {1, 2}.
        for (int row = 0; row < rows; ++row) ids.push_back(strip[(stop + rows - 1 - row) % n]);
        // The map holds each window's index in `out`. A new window gets the index its entry is
        // about to take, so the count below is right for new and repeated windows alike.
        auto [it, fresh] = seen.emplace(std::move(ids), out.size());
        if (fresh) out.push_back({stop, 0});
        ++out[it->second].second;
    }
    return out;
}

// Every set of `k` reels out of `n`, in order.
std::vector<std::vector<int>> ReelSets(int n, int k) {
    std::vector<std::vector<int>> out;
    std::vector<int> cur;
    // The lambda takes itself as a parameter in order to recurse. Starting each level past the
    // last chosen reel keeps a set ascending and free of repeats: 3 reels taken 2 at a time give
    // {0,1}, {0,2}, {1,2}.
    auto pick = [&](auto&& self, int from) -> void {
        if (static_cast<int>(cur.size()) == k) return out.push_back(cur);
        for (int r = from; r < n; ++r) {
            cur.push_back(r);
            self(self, r + 1);
            cur.pop_back();
        }
    };
    pick(pick, 0);
    return out;
}

// One choice in two forms: `reels` and `stops` run in parallel for the report, while `held` has a
// slot for every reel of the machine, as RunHeld takes it.
struct HeldChoice {
    std::vector<int> reels, stops, held;  // held: a stop per reel, -1 where it turns
    double weight = 0;                    // stop combinations of the held reels that show it
};

// Every choice of `k` held reels and the windows they show.
std::vector<HeldChoice> HeldChoices(const Machine& m,
                                    const std::vector<std::vector<std::pair<int, std::uint64_t>>>& windows,
                                    int k) {
    std::vector<HeldChoice> choices;
    for (const auto& reels : ReelSets(m.ReelsCount(), k)) {
        std::vector<std::size_t> at(k, 0);
        for (;;) {
            HeldChoice c;
            c.reels = reels;
            c.held.assign(m.ReelsCount(), -1);
            c.weight = 1;
            for (int i = 0; i < k; ++i) {
                const auto& [stop, count] = windows[reels[i]][at[i]];
                c.stops.push_back(stop);
                c.held[reels[i]] = stop;
                c.weight *= static_cast<double>(count);
            }
            choices.push_back(std::move(c));
            // Counts like an odometer with the last held reel fastest: window counts of 2 and 3
            // run 00, 01, 02, 10, 11, 12. When the first reel wraps too, i falls to -1 and the set
            // is done.
            int i = k - 1;
            while (i >= 0 && ++at[i] == windows[reels[i]].size()) at[i--] = 0;
            if (i < 0) break;
        }
    }
    return choices;
}

// A count held as a double, as a whole number (the top of the range past it).
std::uint64_t WholeCount(double n) {
    // The limit lies just under 2^64, because casting a double that does not fit the integer type
    // is undefined.
    return n >= 1.8e19 ? std::numeric_limits<std::uint64_t>::max()
                       : static_cast<std::uint64_t>(std::max(0.0, n));
}

}  // namespace

HoldTable::Cost HoldTable::Estimate(const Machine& m, const ExactCycle& cycle, const SceneValues& scene,
                                    int linesCounts) {
    Cost cost;
    std::vector<std::vector<std::pair<int, std::uint64_t>>> windows;
    for (int r = 0; r < m.ReelsCount(); ++r) windows.push_back(DistinctWindows(m, r));
    for (int k = 1; k <= std::min(scene.maxHold, m.ReelsCount()); ++k) {
        // the choices are not listed (there may be too many): a few, spread evenly over them, are walked
        const auto sets = ReelSets(m.ReelsCount(), k);
        std::vector<double> sizes;
        double total = 0;
        for (const auto& reels : sets) {
            double n = 1;
            for (int r : reels) n *= static_cast<double>(windows[r].size());
            sizes.push_back(n);
            total += n;
        }
        // With no windows to choose from there would be no samples, and the divisions by `samples`
        // below would fail.
        if (total <= 0) continue;
        const int samples = static_cast<int>(std::min<double>(total, 24));
        std::vector<std::vector<int>> sample;
        for (int i = 0; i < samples; ++i) {
            // Takes the middle of each of `samples` equal slices, then subtracts set sizes to find
            // the set it falls in. With sets of 30 and 18 choices and 24 samples, i = 15 gives 31,
            // which is choice 1 of the second set.
            double at = (i + 0.5) * total / samples;
            std::size_t set = 0;
            while (set + 1 < sets.size() && at >= sizes[set]) at -= sizes[set++];
            std::vector<int> held(m.ReelsCount(), -1);
            // The cap keeps rounding from pushing the index past the set's last choice. Its digits
            // then pick the windows, first reel fastest: index 5 over 3 and 4 windows gives
            // windows 2 and 1.
            std::uint64_t index = WholeCount(std::min(at, sizes[set] - 1));
            for (int r : sets[set]) {
                held[r] = windows[r][index % windows[r].size()].first;
                index /= windows[r].size();
            }
            sample.push_back(std::move(held));
        }
        const auto start = std::chrono::steady_clock::now();
        double shared = 0;
        cycle.RunHeld(m.ReelsCount() > 0 ? static_cast<int>(m.payLines.size()) : 0, 1, sample, &shared);
        const double walked =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() - shared;
        cost.walks = WholeCount(static_cast<double>(cost.walks) + total * linesCounts);
        cost.choices = WholeCount(static_cast<double>(cost.choices) + total);
        // The shared time is counted once per lines count, and only the rest grows with the number
        // of choices. With 0.5 s shared, 0.24 s for 24 samples and 2400 choices, that is 24.5 s.
        // The max guards against a shared time above the measured one.
        cost.seconds += (shared + std::max(0.0, walked) / samples * total) * linesCounts;
    }
    return cost;
}

std::vector<HoldRow> HoldTable::Build(const Machine& m, const ExactCycle& cycle, const SceneValues& scene,
                                      const std::vector<std::pair<std::string, double>>& bonusMeans,
                                      const std::vector<std::pair<int, int>>& bets,
                                      const std::function<const CycleFigures&(int, int)>& unheld) {
    std::vector<HoldRow> rows;
    std::vector<std::vector<std::pair<int, std::uint64_t>>> windows;
    for (int r = 0; r < m.ReelsCount(); ++r) windows.push_back(DistinctWindows(m, r));
    for (int k = 1; k <= std::min(scene.maxHold, m.ReelsCount()); ++k) {
        HoldRow row;
        row.held = k;
        row.multiplier = scene.HoldMultiplier(k);
        const std::vector<HeldChoice> choices = HeldChoices(m, windows, k);
        row.positions = choices.size();
        std::vector<std::vector<int>> held;
        // Same order as `choices`: the figures RunHeld returns are matched to their choice by
        // index below.
        for (const auto& c : choices) held.push_back(c.held);
        std::map<int, std::vector<CycleFigures>> byLines;  // at line bet 1, scaled to each line bet
        for (const auto& [lines, lineBet] : bets)
            if (!byLines.contains(lines)) byLines[lines] = cycle.RunHeld(lines, 1, held);
        for (std::size_t b = 0; b < bets.size(); ++b) {
            const auto [lines, lineBet] = bets[b];
            const CycleFigures& free = unheld(lines, lineBet);
            double best = -1, sum = 0, weights = 0;
            std::size_t bestAt = 0;
            for (std::size_t c = 0; c < choices.size(); ++c) {
                const CycleFigures f = byLines[lines][c].AtLineBet(lineBet, m.useLineBetMultiplier,
                                                                   m.useLineBetFreeSpinMultiplier);
                const auto total =
                    WholeReturn::Of(m, f, bonusMeans, scene.levels, row.multiplier, &free).Total();
                // A return without a total counts as infinite, so it becomes the best and makes
                // the mean infinite as well.
                const double t = total ? *total : std::numeric_limits<double>::infinity();
                // The strict comparison keeps the first of equal choices.
                if (t > best) best = t, bestAt = c;
                // Weighting by stops makes this the mean over stop combinations, not over distinct
                // windows: totals of 90 with weight 3 and 120 with weight 1 average 97.5.
                sum += t * choices[c].weight;
                weights += choices[c].weight;
            }
            // The reels and stops shown in the row belong to the first bet, so the order of `bets`
            // matters; another bet may have its best elsewhere.
            if (b == 0 && !choices.empty()) {
                row.reels = choices[bestAt].reels;
                row.stops = choices[bestAt].stops;
            }
            row.bestPercent.push_back(best);
            row.meanPercent.push_back(weights > 0 ? sum / weights : 0);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace Tarvo
