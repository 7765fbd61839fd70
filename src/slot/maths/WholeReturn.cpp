/*
 * Works out what a machine gives back in percent of the price of a spin, split into lines,
 * jackpots, bonuses and levels, with the free spins a paid spin leads to counted in. Of turns
 * cycle counts into average coins per spin through WholeValueOf, for paid and, if given, separate
 * free-spin figures, then joins the two with the free-spin factor. For levels, Progress lists what
 * a spin can add and LevelsPerSpin solves for the long-run rate, with the plain mean as the
 * fallback. Spread runs after Of and builds on the parts it returned.
 */
#include "slot/maths/WholeReturn.h"

#include <cmath>
#include <cstdint>
#include <numeric>

#include "slot/JackPotGrowth.h"

namespace Tarvo {

namespace {

constexpr double LevelGridScale = 10000;            // progress values are read to 1/10 000
constexpr std::int64_t LevelGridLimit = 4'000'000;  // grid points below one level

// Throughout, jackpot index 0 is mini, 1 is maxi and 2 is mega; the arrays per jackpot use the
// same order.
bool WholeJackPotOn(const Machine& m, int t) {
    return t == 0 ? m.useMiniJacPot : t == 1 ? m.useMaxiJacPot : m.useMegaJacPot;
}
int WholeJackPotStart(const Machine& m, int t) {
    return t == 0 ? m.miniStart : t == 1 ? m.maxiStart : m.megaStart;
}

// What one spin of a cycle pays on average, part by part, in coins.
struct WholeSpinValue {
    double lines = 0;
    std::array<double, 3> start{}, growth{};
    std::vector<double> bonuses;
    double levels = 0, levelsPerSpin = 0;
    bool levelsExact = true;
};

WholeSpinValue WholeValueOf(const Machine& m, const CycleFigures& f,
                            const std::vector<std::pair<std::string, double>>& bonusMeans,
                            const LevelValues& lv, bool exactLevels) {
    WholeSpinValue v;
    // Sized before the early return, because Of reads one entry per bonus even when there are no
    // combinations.
    v.bonuses.assign(bonusMeans.size(), 0);
    if (f.combinations == 0) return v;
    const double n = static_cast<double>(f.combinations);
    v.lines = static_cast<double>(f.paid) / n;
    for (int t = 0; t < 3; ++t) {
        if (!WholeJackPotOn(m, t)) continue;
        v.start[t] = WholeJackPotStart(m, t) * (static_cast<double>(f.jackPots[t]) / n);
        int unused = 0;
        // Growth of type Bet is a share of the stake, not an amount per spin, so Of fills it in
        // later.
        if (m.jackPotIncType != JackPotIncType::Bet)
            v.growth[t] = static_cast<double>(
                JackPotGrowth::Of(m.jackPotIncType, m.jackPotIncValue, WholeJackPotStart(m, t), 0, unused));
    }
    // Bonuses and events are matched by name. An event on 50 of 1000 combinations with a mean of
    // 200 coins is worth 0.05 * 200 = 10 coins a spin.
    for (std::size_t b = 0; b < bonusMeans.size(); ++b)
        for (std::size_t e = 0; e < f.events.size() && e < f.eventSpins.size(); ++e)
            if (f.events[e] == bonusMeans[b].first)
                v.bonuses[b] = static_cast<double>(f.eventSpins[e]) / n * bonusMeans[b].second;
    if (lv.reward > 0) {
        const auto progress = WholeReturn::Progress(m, f, lv);
        std::optional<double> rate =
            exactLevels && f.joint ? WholeReturn::LevelsPerSpin(progress) : std::nullopt;
        if (!rate) {
            // A level takes 100 points of progress, so a mean of 2.5 gives 0.025 levels a spin.
            // Progress left over at a level-up is not deducted here, so this is never below the
            // exact rate for the same list.
            double mean = 0;
            for (const auto& [x, p] : progress) mean += x * p;
            rate = mean / 100;
            v.levelsExact = false;
        }
        v.levelsPerSpin = *rate;
        v.levels = *rate * lv.reward;
    }
    return v;
}

}  // namespace

double ReturnParts::JackPots() const {
    double sum = 0;
    for (int t = 0; t < 3; ++t) sum += jackPotStart[t] + jackPotGrowth[t];
    return sum;
}

double ReturnParts::Bonuses() const {
    double sum = 0;
    for (const auto& b : bonuses) sum += b.second;
    return sum;
}

std::optional<double> ReturnParts::Total() const {
    // Without a factor the chain of free spins has no finite length, so there is no total to give.
    if (!freeSpinsFactor) return std::nullopt;
    return lines + JackPots() + Bonuses() + levels;
}

// Gives pairs of progress and the chance of a spin making it; empty when there are no
// combinations.
std::vector<std::pair<double, double>> WholeReturn::Progress(const Machine& m, const CycleFigures& f,
                                                             const LevelValues& lv) {
    std::vector<std::pair<double, double>> out;
    if (f.combinations == 0) return out;
    const double n = static_cast<double>(f.combinations);
    if (!f.joint) {  // the mean alone: every line's wins are not known together
        out.push_back({lv.loseProgress, 1});
        return out;
    }
    const double perLine =
        static_cast<double>(lv.winProgress) * (m.useLineBetProgressMultiplier ? f.lineBet : 1);
    out.push_back({lv.loseProgress, static_cast<double>(f.combinations - f.hits) / n});
    // A spin with k winning lines earns k times the progress of one line: 2 points a line and 3
    // lines make 6.
    for (std::size_t k = 0; k < f.winLinesSpins.size(); ++k)
        if (f.winLinesSpins[k] > 0)
            out.push_back({perLine * static_cast<double>(k), static_cast<double>(f.winLinesSpins[k]) / n});
    return out;
}

// Treats play as rounds that start at zero progress and end when a level is reached. The rate is
// the levels a round brings divided by the spins it takes. Gives no value when the progress does
// not fit the grid or the grid would be too large.
std::optional<double> WholeReturn::LevelsPerSpin(const std::vector<std::pair<double, double>>& progress) {
    // progress in grid units, their common divisor the step
    std::vector<std::pair<std::int64_t, double>> units;
    std::int64_t step = 0;
    for (const auto& [x, p] : progress) {
        // Outcomes that cannot happen are left out, as they could make the common step needlessly
        // fine.
        if (p <= 0) continue;
        const double scaled = std::max(0.0, x) * LevelGridScale;
        if (scaled > 1e15) return std::nullopt;
        const auto u = static_cast<std::int64_t>(std::llround(scaled));
        // the scene's values are single precision: read them to their own precision
        if (std::abs(static_cast<double>(u) - scaled) > std::max(1e-3, scaled * 1e-6)) return std::nullopt;
        units.push_back({u, p});
        // gcd(0, u) is u, so the first value sets the step and zero progress leaves it alone. 2.5
        // and 4 points are 25000 and 40000 units, with a step of 5000.
        step = std::gcd(step, u);
    }
    if (step == 0) return 0.0;  // no spin makes progress
    const std::int64_t level = static_cast<std::int64_t>(100 * LevelGridScale);
    // Rounded up, so a step that does not divide the level still counts its last point below it. A
    // step of 5000 gives 200 points.
    const std::int64_t top = (level + step - 1) / step;  // grid points below one level
    if (top > LevelGridLimit) return std::nullopt;
    // from each point: spins until a level is passed, and the levels it brings
    std::vector<double> spins(top, 0), levels(top, 0);
    // Runs downwards because each point depends only on itself and on higher points, which are
    // then already solved.
    for (std::int64_t s = top - 1; s >= 0; --s) {
        double stay = 0, t = 1, l = 0;
        for (const auto& [u, p] : units) {
            const std::int64_t next = s + u / step;
            if (u == 0)
                stay += p;
            else if (next >= top)
                l += p * static_cast<double>(next * step / level);
            else
                t += p * spins[next], l += p * levels[next];
        }
        if (stay >= 1) return 0.0;
        // A spin without progress stays on the same point; dividing by 1 - stay accounts for the
        // repeats. With stay at 0.5, the expected spins double.
        spins[s] = t / (1 - stay);
        levels[s] = l / (1 - stay);
    }
    // With 30 points on every spin, a round takes 4 spins and brings 1 level, so the rate is 0.25,
    // where the mean would say 0.30.
    return levels[0] / spins[0];
}

// `parts` must come from Of for the same machine, and bonusSquares must follow the order of
// parts.bonuses.
std::optional<double> WholeReturn::Spread(const Machine& m, const CycleFigures& f, const ReturnParts& parts,
                                          const std::vector<double>& bonusSquares,
                                          const LevelValues& levels) {
    const auto sd = f.SdPerSpin();
    const double bet = f.TotalBet();
    if (!sd || !parts.freeSpinsFactor || f.combinations == 0 || bet <= 0) return std::nullopt;
    const double n = static_cast<double>(f.combinations);
    double variance = *sd * *sd;  // per spin, in bets squared
    for (int t = 0; t < 3; ++t) {
        const double p = static_cast<double>(f.jackPots[t]) / n;
        if (!WholeJackPotOn(m, t) || p <= 0) continue;
        const double s = WholeJackPotStart(m, t);
        const double g = parts.jackPotGrowth[t] / 100 * bet;  // coins a spin
        // The mean square of a win of s plus g for each spin waited, where the wait is geometric
        // with mean 1/p. With s 1000, g 2 and p 0.01, it is 1000000 + 400000 + 79600 = 1479600.
        const double square = s * s + 2 * s * g / p + g * g * (2 - p) / (p * p);
        variance += p * square / (bet * bet);
    }
    for (std::size_t b = 0; b < parts.bonuses.size() && b < bonusSquares.size(); ++b)
        for (std::size_t e = 0; e < f.events.size() && e < f.eventSpins.size(); ++e)
            if (f.events[e] == parts.bonuses[b].first)
                variance += static_cast<double>(f.eventSpins[e]) / n * bonusSquares[b] / (bet * bet);
    variance += parts.levelsPerSpin * levels.reward * static_cast<double>(levels.reward) / (bet * bet);
    // The variance grows with the number of spins played per paid spin, so a factor of 1.44 widens
    // the spread by 1.2.
    return std::sqrt(variance * *parts.freeSpinsFactor);
}

ReturnParts WholeReturn::Of(const Machine& m, const CycleFigures& f,
                            const std::vector<std::pair<std::string, double>>& bonusMeans,
                            const LevelValues& lv, int holdMultiplier, const CycleFigures* freeSpins) {
    ReturnParts out;
    // Names go in before the early return, so the result lists every bonus, at zero if nothing can
    // be computed.
    for (const auto& b : bonusMeans) out.bonuses.push_back({b.first, 0});
    const double price = f.TotalBet() * std::max(1, holdMultiplier);
    if (f.combinations == 0 || price <= 0) return out;
    const CycleFigures& free = freeSpins ? *freeSpins : f;
    // held spins and the free spins they bring are not alike: their levels are bounded by the mean
    const bool exact = freeSpins == nullptr;
    const WholeSpinValue paid = WholeValueOf(m, f, bonusMeans, lv, exact);
    const WholeSpinValue played = freeSpins ? WholeValueOf(m, free, bonusMeans, lv, exact) : paid;
    const double freeRate = free.FreeSpinsPerSpin();
    // At one or more new free spins per free spin, the series behind the factor does not converge.
    if (freeRate >= 1) {
        out.freeSpinsFactor = std::nullopt;
    } else {
        // With 0.2 free spins from a paid spin and 0.2 from each free one, the factor is 1 + 0.2 /
        // 0.8 = 1.25 spins per paid spin.
        out.freeSpinsFactor = 1 + f.FreeSpinsPerSpin() / (1 - freeRate);
    }
    // Without a factor this is 0, and the parts then cover the paid spin alone.
    const double more = out.freeSpinsFactor ? *out.freeSpinsFactor - 1 : 0;
    auto whole = [&](double a, double b) { return (a + more * b) / price * 100; };
    out.lines = whole(paid.lines, played.lines);
    for (int t = 0; t < 3; ++t) {
        out.jackPotStart[t] = whole(paid.start[t], played.start[t]);
        out.jackPotGrowth[t] = whole(paid.growth[t], played.growth[t]);
        // Replaces the zero left by WholeValueOf. This growth is a fixed share of the stake, so
        // neither the price nor the free spins enter.
        if (WholeJackPotOn(m, t) && m.jackPotIncType == JackPotIncType::Bet)
            out.jackPotGrowth[t] = static_cast<double>(m.jackPotIncValue) / JackPotGrowth::PartsPerCoin * 100;
    }
    for (std::size_t b = 0; b < bonusMeans.size(); ++b)
        out.bonuses[b].second = whole(paid.bonuses[b], played.bonuses[b]);
    out.levels = whole(paid.levels, played.levels);
    // The rate is for paid spins only, while out.levels above includes the free spins.
    out.levelsPerSpin = paid.levelsPerSpin;
    out.levelsExact = paid.levelsExact && played.levelsExact;
    return out;
}

}  // namespace Tarvo
