/*
 * Prints a machine's figures either as a text sheet on a stream or as one JSON object, from
 * results worked out before the call; only the symbol chances and pay table grids are built while
 * the text is written. Both forms start from the cycle's figures and add bonuses, the whole return
 * with its bets and holds, and a sampling run when they are given. A figure that cannot be had
 * travels as an empty optional up to the last step, where the text uses words or drops the line
 * and the JSON mostly writes null. Jackpots go by index 0 to 2, which ties names, switches and
 * figures together.
 */
#include "ParSheet.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/system/Log.h"
#include "slot/maths/NumberText.h"
#include "slot/maths/PayoutStatistics.h"

namespace Tarvo {

namespace {

// snprintf stops at the buffer's size, so a very long number is cut to 63 characters rather than
// written past the end.
std::string Fixed(double v, int digits) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", digits, v);
    return buf;
}

// Lets the free functions below, which are outside the class, group digits by the short name. The
// call has to stay qualified, or this function would call itself.
std::string Grouped(Wide v) { return ParSheet::Grouped(v); }

}  // namespace

// Digits in groups of three, as the game shows coins.
std::string ParSheet::Grouped(Wide v) {
    // The digits are taken from the low end and put in front one by one. Zero would never enter
    // that loop, so it is set by hand.
    std::string digits, out;
    if (v == 0) digits = "0";
    for (Wide r = v < 0 ? -v : v; r > 0; r /= 10)
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(r % 10)));
    // A blank goes in wherever the number of digits still to come is a multiple of three: 1234567
    // has 7 digits, so blanks fall before index 1 (6 left) and index 4 (3 left), giving "1 234
    // 567".
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ' ';
        out += digits[i];
    }
    return out;
}

namespace {

// Takes two passes, because a column's width is known only once every row has been seen. Rows may
// differ in length, and widths are counted in bytes, so a cell with multi-byte characters would be
// padded short.
void Grid(std::ostream& out, const TextGrid& grid) {
    std::vector<std::size_t> width;
    for (const auto& row : grid)
        for (std::size_t c = 0; c < row.size(); ++c) {
            // c rises by one at a time, so a row longer than those before it needs just one new
            // column at each step.
            if (width.size() <= c) width.push_back(0);
            width[c] = std::max(width[c], row[c].size());
        }
    for (const auto& row : grid) {
        std::string line = " ";
        for (std::size_t c = 0; c < row.size(); ++c) {
            line += ' ';
            line += row[c];
            // The last cell of a row gets no padding, which keeps blanks off the line ends.
            if (c + 1 < row.size()) line += std::string(width[c] - row[c].size(), ' ');
        }
        out << line << '\n';
    }
}

// Any index other than 0 and 1 reads as mega, so callers must stay within 0 to 2. The same index
// picks the entry in jackPots, jackPotStart and jackPotGrowth.
const char* JackPotName(int t) { return t == 0 ? "mini" : t == 1 ? "maxi" : "mega"; }

// Follows the index order of JackPotName; the two must change together, or a jackpot would be
// shown under another one's name.
bool JackPotUsed(const Machine& m, int t) {
    return t == 0 ? m.useMiniJacPot : t == 1 ? m.useMaxiJacPot : m.useMegaJacPot;
}

// The count of wins needs the joint walk over whole windows, so it gives way to words when that
// was left out; the payout figure is printed either way.
std::string CalcWinLine(const CycleFigures& f) {
    return "calcs: " + std::to_string(f.spec.calcs) +
           " ; wins: " + (f.joint ? std::to_string(f.spec.wins) : "not computed") +
           " ;payout %: " + NumberText::Of(f.SpecPayoutPercent());
}

// The first prize with this event is taken, and null means the event has none. The pointer leads
// into the caller's vector and is good only as long as that vector is unchanged.
const BonusPrize* PrizeOf(const std::vector<BonusPrize>& bonuses, const std::string& event) {
    for (const auto& b : bonuses)
        if (b.event == event) return &b;
    return nullptr;
}

// An empty total means the free spins never run out, so there is no number to print.
std::string TotalText(const ReturnParts& p) {
    auto t = p.Total();
    return t ? Fixed(*t, 4) + " %" : "unbounded";
}

// Over 100 %, under, or not known (none): a cut-off walk leaves the bonuses out and bounds the levels from
// above, so only a total that passes 100 % without those levels is sure.
std::optional<bool> OverHundred(const ReturnParts& p, bool walked) {
    const auto t = p.Total();
    if (!t) return true;  // free spins without end
    if (walked) return *t > 100;
    // Levels that are only bounded from above are taken off before the test. With 5 % of them, a
    // total of 107 leaves 102 and is surely over, while 103 leaves 98 and stays unknown. A cut-off
    // walk therefore never answers "not over".
    if (*t - (p.levelsExact ? 0 : p.levels) > 100) return true;
    return std::nullopt;
}

std::string OverHundredText(const ReturnParts& p, bool walked) {
    const auto over = OverHundred(p, walked);
    // Only a known result under or at 100 % prints nothing; the unknown case has its own words so
    // that silence is not taken for a pass.
    return !over ? "   not checked against 100 %" : *over ? "   OVER 100 %" : "";
}

// Writes the whole return at the sheet's own bet, then the table of all bets and the holds when
// those lists are filled. f.joint serves as the "walked" flag for the sheet's bet, while each row
// of the table carries its own.
void WholeText(std::ostream& out, const Machine& machine, const CycleFigures& f, const WholeSheet& w) {
    const ReturnParts& p = w.parts;
    out << "\nWhole return per paid spin at " << f.lines << " x " << f.lineBet
        << " (free spins played out, in % of the bet):\n";
    if (p.freeSpinsFactor) out << "  spins per paid spin      " << Fixed(*p.freeSpinsFactor, 6) << "\n";
    out << "  line and scatter coins   " << Fixed(p.lines, 4) << " %\n";
    for (int t = 0; t < 3; ++t)
        if (JackPotUsed(machine, t))
            out << "  " << JackPotName(t) << " jackpot              "
                << Fixed(p.jackPotStart[t] + p.jackPotGrowth[t], 4) << " % (start x odds "
                << Fixed(p.jackPotStart[t], 4) << ", growth " << Fixed(p.jackPotGrowth[t], 4) << ")\n";
    // The name is padded towards a fixed column: 5 characters get 12 blanks, and one of 17 or more
    // still gets 1. The cast to int matters, since an unsigned 17 - size would wrap for a long
    // name.
    for (const auto& [event, pc] : p.bonuses)
        out << "  bonus \"" << event << "\""
            << std::string(std::max<int>(1, 17 - static_cast<int>(event.size())), ' ') << Fixed(pc, 4)
            << " %\n";
    // The empty scene path is the sign that no scene was read; the level values are then only
    // defaults and are not shown.
    if (w.scene.scene.empty())
        out << "  level-up rewards         left out (no scene plays this machine)\n";
    else
        out << "  level-up rewards         " << Fixed(p.levels, 4) << " % ("
            << Fixed(p.levelsPerSpin * 1000, 4) << " level-ups per 1 000 spins, " << w.scene.levels.reward
            << " coins each"
            << (p.levelsExact ? "; exact on the progress grid, the game adds in single precision)\n"
                              : "; bounded by the mean progress)\n");
    out << "  total return             " << TotalText(p) << OverHundredText(p, f.joint)
        << (f.joint ? "" : " (walk cut off: bonuses left out, levels bounded)") << "\n";
    if (w.spread)
        out << "  its spread               " << Fixed(*w.spread, 4)
            << " bets per paid spin (an estimate: the parts taken as independent)\n";
    // The heading takes the range of lines from the first and last entries, so the list has to
    // come sorted by lines.
    if (!w.bets.empty()) {
        out << "\nWhole return at every bet the panel allows (lines " << w.bets.front().lines << " to "
            << w.bets.back().lines << ", line bet 1 to " << machine.maxLineBet << "):\n";
        out << "  lines  line bet  total bet  total return\n";
        for (const auto& b : w.bets) {
            char row[128];
            // The field widths 5, 8 and 9 match the words of the heading above; change them
            // together.
            std::snprintf(row, sizeof row, "  %5d  %8d  %9d  ", b.lines, b.lineBet, b.lines * b.lineBet);
            out << row << TotalText(b.parts) << OverHundredText(b.parts, b.walked)
                << (b.walked ? "" : "   walk cut off: bonuses and spread left out, levels bounded") << "\n";
        }
    }
    if (!w.holds.empty()) {
        out << "\nHolds (the best reels and stops to hold, at the bet x the hold multiplier; jackpots, "
               "bonuses and\n"
               "level-up rewards counted, levels bounded by their mean progress):\n";
        for (const auto& h : w.holds) {
            out << "  " << h.held << " held (x" << h.multiplier << "), reels";
            // Reels are stored from 0 and shown from 1, whereas stops are printed as stored.
            for (int r : h.reels) out << ' ' << r + 1;
            out << " at stops";
            for (int s : h.stops) out << ' ' << s;
            out << ", over " << Grouped(h.positions) << " positions:\n";
            // Entry i of the percentages belongs to entry i of w.bets. Without a bets list there
            // is a single entry, for the sheet's own bet, and f supplies its lines and line bet.
            const std::size_t n = h.bestPercent.size();
            for (std::size_t i = 0; i < n; ++i) {
                const int lines = w.bets.empty() ? f.lines : w.bets[i].lines;
                const int lineBet = w.bets.empty() ? f.lineBet : w.bets[i].lineBet;
                out << "    " << lines << " x " << lineBet << ": best " << Fixed(h.bestPercent[i], 4)
                    << " %, mean " << Fixed(h.meanPercent[i], 4) << " %"
                    << (h.bestPercent[i] >= 100 ? "   OVER 100 %" : "") << "\n";
            }
        }
    }
}

// One shape for the sheet's bet and for each entry of "bets", so a reader can handle both alike.
// An empty optional becomes null and keeps its key.
nlohmann::json PartsJson(const Machine& machine, const ReturnParts& p, std::optional<double> spread,
                         bool walked) {
    using nlohmann::json;
    json j;
    j["total_sd_per_paid_spin"] = spread ? json(*spread) : json(nullptr);
    j["total_return_percent"] = p.Total() ? json(*p.Total()) : json(nullptr);
    // Three-valued like the text: null says the total could not be checked, which differs from
    // false.
    const auto over = OverHundred(p, walked);
    j["over_100"] = over ? json(*over) : json(nullptr);
    j["spins_per_paid_spin"] = p.freeSpinsFactor ? json(*p.freeSpinsFactor) : json(nullptr);
    j["lines_percent"] = p.lines;
    json jp = json::object();
    for (int t = 0; t < 3; ++t)
        if (JackPotUsed(machine, t))
            jp[JackPotName(t)] = {{"start_percent", p.jackPotStart[t]},
                                  {"growth_percent", p.jackPotGrowth[t]}};
    j["jackpots"] = jp;
    json b = json::object();
    for (const auto& [event, pc] : p.bonuses) b[event] = pc;
    j["bonuses"] = b;
    j["levels_percent"] = p.levels;
    j["levels_per_spin"] = p.levelsPerSpin;
    j["levels_exact"] = p.levelsExact;
    return j;
}

// Adds its keys to the object the caller has begun. "bets" and "holds" appear only when their
// lists are filled, so a missing key means the table was not made.
void WholeJson(nlohmann::json& j, const Machine& machine, const CycleFigures& f, const WholeSheet& w) {
    using nlohmann::json;
    j["scene"] = w.scene.scene.empty() ? json(nullptr) : json(w.scene.scene);
    j["whole_return"] = PartsJson(machine, w.parts, w.spread, f.joint);
    // These three repeat values from "whole_return" at the top level. They have to follow it,
    // because reading a key that is not there yet would insert a null.
    j["total_sd_per_paid_spin"] = j["whole_return"]["total_sd_per_paid_spin"];
    j["total_return_percent"] = j["whole_return"]["total_return_percent"];
    j["over_100"] = j["whole_return"]["over_100"];
    if (!w.bets.empty()) {
        json bets = json::array();
        for (const auto& b : w.bets) {
            json e = PartsJson(machine, b.parts, b.spread, b.walked);
            e["lines"] = b.lines;
            e["line_bet"] = b.lineBet;
            e["walk_cut"] = !b.walked;
            bets.push_back(e);
        }
        j["bets"] = bets;
    }
    if (!w.holds.empty()) {
        json holds = json::array();
        for (const auto& h : w.holds)
            holds.push_back({{"held", h.held},
                             {"multiplier", h.multiplier},
                             {"reels", h.reels},
                             {"stops", h.stops},
                             {"positions", h.positions},
                             {"best_percent", h.bestPercent},
                             {"mean_percent", h.meanPercent}});
        j["holds"] = holds;
    }
}

}  // namespace

// For example, 50 starting spins among 10 000 combinations, a mean prize of 300 coins and a total
// bet of 20 give 0.005 x 300 / 20 x 100 = 7.5 %. An event without a count gives 0, and so does an
// empty cycle or a zero bet, which would otherwise be a division by zero.
double ParSheet::BonusPercent(const CycleFigures& f, const BonusPrize& bonus) {
    for (std::size_t e = 0; e < f.events.size() && e < f.eventSpins.size(); ++e)
        if (f.events[e] == bonus.event && f.combinations > 0 && f.TotalBet() > 0)
            return static_cast<double>(f.eventSpins[e]) / static_cast<double>(f.combinations) *
                   bonus.meanCoins / f.TotalBet() * 100;
    return 0;
}

// Small odds get two decimals and larger ones a single one: 12.5 gives "1 in 12.50" and 250 gives
// "1 in 250.0".
std::string ParSheet::Odds(std::optional<double> oneIn) {
    if (!oneIn) return "never";
    return "1 in " + Fixed(*oneIn, *oneIn < 100 ? 2 : 1);
}

// Writes section by section straight to the stream. A null `whole` or `sample` leaves its section
// out, and an empty list of bonuses leaves each event with its odds alone.
void ParSheet::Text(std::ostream& out, Machine& machine, const CycleFigures& f, const SampleRun* sample,
                    const std::vector<BonusPrize>& bonuses, const WholeSheet* whole) {
    out << "Par sheet: " << machine.name << "\n";
    out << "  reels " << machine.ReelsCount() << " (strips";
    for (const auto& r : machine.reels) out << ' ' << r.symbOrder.size();
    out << "; rows";
    for (const auto& r : machine.reels) out << ' ' << r.rows;
    out << "), " << machine.payLines.size() << " lines, " << machine.payTable.size() << " pay rows ("
        << machine.payTableFull.size() << " in the full table)\n\n";

    // the reports write their working lines to the log; the sheet shows the grids
    Log::SetStderr(false);
    out << "Symbol chances per reel\n";
    Grid(out, PayoutStatistics::CreatePropabilityTable(machine));
    double sum = 0, sumFreeSpins = 0;
    // Fills both sums as well as the grid, so it has to run before they are printed below.
    const TextGrid payTable = PayoutStatistics::CreatePayTable(machine, sum, sumFreeSpins);
    // Both reports are finished here, since the pay table was built ahead of its heading, and the
    // log may use the error stream again.
    Log::SetStderr(true);
    out << "\nPay table (each row's chance x pay, in % of one line bet; upper estimates)\n";
    Grid(out, payTable);
    out << "  sum (without free spins) % = " << NumberText::Of(sum) << "\n";
    out << "  sum (with free spins) % = " << NumberText::Of(sumFreeSpins) << "\n\n";

    out << "Full cycle: " << Grouped(f.combinations) << " stop combinations, method " << f.method << ", "
        << Fixed(f.seconds, 3) << " s\n";
    out << "  " << CalcWinLine(f) << "   (CalcWin() over all " << f.spec.lines << " lines)\n";
    out << "                       the figure CalcWin() logs   the return the game pays\n";
    // The first figure is filled up to 28 characters so that the second starts under its heading:
    // "95.123456" has 9 and gets 19 blanks.
    out << "  payout %             " << Fixed(f.SpecPayoutPercent(), 6)
        << std::string(28 - Fixed(f.SpecPayoutPercent(), 6).size(), ' ') << Fixed(f.RtpPercent(), 6)
        << "\n\n";

    out << "Live, at " << f.lines << " line" << (f.lines == 1 ? "" : "s") << " x line bet " << f.lineBet
        << " (total bet " << f.lines * f.lineBet << "):\n";
    out << "  return                   " << Fixed(f.RtpPercent(), 6) << " %\n";
    if (auto h = f.HitFrequency())
        out << "  hit frequency            " << Fixed(*h * 100, 6) << " % (" << Odds(f.OddsOf(f.hits))
            << ")\n";
    else
        out << "  hit frequency            not computed (too many combinations)\n";
    out << "  free spins per spin      " << Fixed(f.FreeSpinsPerSpin(), 6) << "\n";
    if (auto r = f.RtpWithFreeSpinsPercent())
        out << "  return with free spins   " << Fixed(*r, 6) << " %\n";
    else
        out << "  return with free spins   unbounded (a spin earns 1 free spin or more on average)\n";
    // Three outcomes: a figure, a walk that was made but whose sum of squares saturated, and no
    // walk at all, which prints no line here.
    if (auto sd = f.SdPerSpin())
        out << "  standard deviation       " << Fixed(*sd, 6) << " total bets per spin\n";
    else if (f.joint)
        out << "  standard deviation       not a figure (the sum of squared wins saturates)\n";
    if (f.joint)
        out << "  top award                " << Grouped(static_cast<std::uint64_t>(f.topAward)) << " coins ("
            << Odds(f.OddsOf(f.topAwardCount)) << ")\n";
    for (int t = 0; t < 3; ++t)
        if (JackPotUsed(machine, t))
            out << "  " << JackPotName(t) << " jackpot             " << Odds(f.OddsOf(f.jackPots[t]))
                << " spins\n";
    // Gathers the shares of the events that have a known prize, for the two totals after the loop.
    double bonusPercent = 0;
    for (std::size_t e = 0; e < f.eventSpins.size(); ++e) {
        out << "  bonus \"" << f.events[e] << "\""
            << std::string(std::max<int>(1, 17 - static_cast<int>(f.events[e].size())), ' ')
            << Odds(f.OddsOf(f.eventSpins[e])) << " spins";
        if (const BonusPrize* b = PrizeOf(bonuses, f.events[e])) {
            const double pc = BonusPercent(f, *b);
            bonusPercent += pc;
            out << ", " << b->game << " '" << b->templateName << "' pays " << Fixed(b->meanCoins, 1)
                << " coins on average: + " << Fixed(pc, 6) << " %";
        }
        out << "\n";
    }
    if (bonusPercent > 0) {
        out << "  return with bonuses      " << Fixed(f.RtpPercent() + bonusPercent, 6) << " %\n";
        // Free spins can bring further free spins, so the return of one spin is divided by 1 -
        // free spins per spin: (80 + 10) / (1 - 0.25) = 120 %. The test keeps the divisor above
        // zero, as that return is empty once a spin earns a free spin or more.
        if (f.RtpWithFreeSpinsPercent())
            out << "  with free spins, bonuses "
                << Fixed((f.RtpPercent() + bonusPercent) / (1 - f.FreeSpinsPerSpin()), 6) << " %\n";
        out << "  (a bonus pays fixed coins: its share falls as the bet grows)\n";
    }
    if (whole) WholeText(out, machine, f, *whole);

    if (sample) {
        const auto [lo, hi] = sample->Ci95();
        out << "\nSample: " << Grouped(sample->spins) << " spins (" << Grouped(sample->paidSpins)
            << " paid), free spins played out\n";
        out << "  return                   " << Fixed(sample->ReturnPercent(), 4) << " % (95 % interval "
            << Fixed(lo, 4) << " to " << Fixed(hi, 4) << ")\n";
    }
}

// Gives the figures of Text without the two designer grids, as text indented by two. Figures that
// need the joint walk are null without it.
std::string ParSheet::Json(const Machine& machine, const CycleFigures& f, const SampleRun* sample,
                           const std::vector<BonusPrize>& bonuses, const WholeSheet* whole) {
    using nlohmann::json;
    auto opt = [](std::optional<double> v) { return v ? json(*v) : json(nullptr); };
    json j;
    j["machine"] = machine.name;
    j["lines"] = f.lines;
    j["line_bet"] = f.lineBet;
    // The JSON library stores whole numbers in at most 64 bits, so a larger count is written as a
    // double and keeps only its leading digits.
    j["combinations"] = f.combinations <= static_cast<Wide>(std::numeric_limits<std::uint64_t>::max())
                            ? json(static_cast<std::uint64_t>(f.combinations))
                            : json(static_cast<double>(f.combinations));
    j["spec_payout_percent"] = f.SpecPayoutPercent();
    j["spec_wins"] = f.joint ? json(f.spec.wins) : json(nullptr);
    j["rtp_percent"] = f.RtpPercent();
    j["rtp_with_free_spins_percent"] = opt(f.RtpWithFreeSpinsPercent());
    j["hit_frequency"] = opt(f.HitFrequency());
    j["free_spins_per_spin"] = f.FreeSpinsPerSpin();
    j["sd_per_spin"] = opt(f.SdPerSpin());
    j["top_award"] = f.joint ? json(f.topAward) : json(nullptr);
    j["top_award_odds"] = f.joint ? opt(f.OddsOf(f.topAwardCount)) : json(nullptr);
    json jackpots = json::object();
    for (int t = 0; t < 3; ++t)
        if (JackPotUsed(machine, t)) jackpots[JackPotName(t)] = opt(f.OddsOf(f.jackPots[t]));
    j["jackpot_odds"] = jackpots;
    json bonus = json::object();
    for (std::size_t e = 0; e < f.eventSpins.size(); ++e) bonus[f.events[e]] = opt(f.OddsOf(f.eventSpins[e]));
    j["bonus_odds"] = bonus;
    // Goes through the prizes rather than the events, so a prize whose event has no count is still
    // listed, with 0 %.
    json bonusReturn = json::object();
    double bonusPercent = 0;
    for (const auto& b : bonuses) {
        const double pc = BonusPercent(f, b);
        bonusPercent += pc;
        bonusReturn[b.event] = {{"game", b.game},
                                {"template", b.templateName},
                                {"mean_prize", b.meanCoins},
                                {"return_percent", pc}};
    }
    j["bonus_return"] = bonusReturn;
    j["rtp_with_bonuses_percent"] = f.RtpPercent() + bonusPercent;
    // Same division and same guard as in the text; null when free spins have no end.
    j["rtp_with_free_spins_and_bonuses_percent"] =
        f.RtpWithFreeSpinsPercent() ? json((f.RtpPercent() + bonusPercent) / (1 - f.FreeSpinsPerSpin()))
                                    : json(nullptr);
    if (whole) WholeJson(j, machine, f, *whole);
    j["method"] = f.method;
    j["seconds"] = f.seconds;
    // Without a sample these keys are absent rather than null.
    if (sample) {
        const auto [lo, hi] = sample->Ci95();
        j["sample_spins"] = sample->spins;
        j["sample_rtp_percent"] = sample->ReturnPercent();
        j["sample_ci95"] = json::array({lo, hi});
    }
    return j.dump(2);
}

}  // namespace Tarvo
