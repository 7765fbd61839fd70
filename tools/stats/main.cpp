// tarvo-stats MACHINE.json: the par sheet of a machine file.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <map>

#include "BonusPrizes.h"
#include "HoldTable.h"
#include "ParSheet.h"
#include "SceneValues.h"
#include "SvgPlot.h"
#include "platform/system/Log.h"
#include "slot/maths/ExactCycle.h"
#include "slot/maths/LiveSampler.h"
#include "slot/maths/MachineFile.h"

using namespace Tarvo;

namespace {

// A bar on the terminal's error stream while the sample runs; nothing when it is not a terminal.
class ProgressBar {
public:
    // The terminal check is made once, so output sent to a file or pipe never gets the bar's
    // control characters.
    explicit ProgressBar(std::uint64_t total) : total_(total), on_(isatty(STDERR_FILENO) != 0) {}
    void Show(std::uint64_t done) {
        if (!on_ || total_ == 0) return;
        // Whole-number division rounds down, so the bar is full only at the end: 250 of 1 000
        // fills 10 of 40. The carriage return below redraws the same line, and the line break
        // comes once the total is reached.
        const int width = 40, filled = static_cast<int>(done * width / total_);
        std::fprintf(stderr, "\r[%s%s] %3d%% %llu spins", std::string(filled, '#').c_str(),
                     std::string(width - filled, '.').c_str(), static_cast<int>(done * 100 / total_),
                     static_cast<unsigned long long>(done));
        if (done == total_) std::fputs("\n", stderr);
        std::fflush(stderr);
    }

private:
    std::uint64_t total_;
    bool on_;
};

// A whole number from `least` to `most`, or a message that names the range in words.
template <class T>
bool WholeOption(const std::string& name, const std::string& text, T least, T most, const std::string& range,
                 T& out) {
    // Empty text means the option was not given, and `out` keeps its default.
    if (text.empty()) return true;
    // The whole text has to be used up, so "12x" is refused. `out` may already hold a number
    // outside the range when this returns false, so the caller must not go on with it.
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    if (ec == std::errc() && p == text.data() + text.size() && out >= least && out <= most) return true;
    std::fprintf(stderr, "tarvo-stats: %s needs a whole number %s, not '%s'\n", name.c_str(), range.c_str(),
                 text.substr(0, 40).c_str());
    return false;
}

// What the literal walk should take, from its rate measured on our machines (per combination and line).
double LiteralSeconds(Wide combinations, int lines) {
    // For example, 10^9 combinations on 20 lines come to 240 seconds. A machine without lines
    // counts as one line, so the estimate does not drop to 0.
    return static_cast<double>(combinations) * std::max(1, lines) * 1.2e-8;
}

// Each unit takes over at two of its own (120 seconds, 7 200, 172 800), so minutes, hours and days
// need no singular: 90 stays "90 seconds" and 300 becomes "5 minutes". Tenths are shown only for a
// broken number below 10.
std::string Duration(double seconds) {
    char buf[64];
    if (seconds < 10 && seconds != std::floor(seconds))
        std::snprintf(buf, sizeof buf, "%.1f seconds", seconds);
    else if (seconds < 120)
        std::snprintf(buf, sizeof buf, "%.0f second%s", seconds, seconds == 1 ? "" : "s");
    else if (seconds < 7200)
        std::snprintf(buf, sizeof buf, "%.0f minutes", seconds / 60);
    else if (seconds < 172800)
        std::snprintf(buf, sizeof buf, "%.0f hours", seconds / 3600);
    else
        std::snprintf(buf, sizeof buf, "%.0f days", seconds / 86400);
    return buf;
}

// "about 3 minutes", or "more than about 3 minutes" for a count that stopped early.
std::string About(const WalkWork& w, double seconds) {
    return std::string(w.complete ? "about " : "more than about ") + Duration(seconds);
}

}  // namespace

// Runs in a fixed order: options, machine, bonuses and scene, time estimates, the cycle, the other
// bets, the holds, the sample, and the print at the end. Its own messages go to the error stream,
// so the standard output can be piped as JSON. It returns 1 for a file that cannot be read or
// written, 2 for options that do not fit and 3 when the sums saturate.
int main(int argc, char** argv) {
    CLI::App app{
        "The par sheet of a slot machine file: symbol chances, the pay-table report, the exact "
        "full cycle by the Part's figure and by the live rules, and an optional sampling run."};
    app.name("tarvo-stats");
    std::string path, methodName, plot;
    int lines = 0, lineBet = 1;
    std::uint64_t sample = 0, seed = 1;
    int walkSeconds = 60;
    // The numbers are taken as text first, so that WholeOption can refuse them with a message
    // naming the range.
    std::string linesText, lineBetText, sampleText, seedText, walkText;
    bool json = false, bets = false;
    app.add_option("machine", path, "the machine file (assets/machines/NAME.json)")->required();
    app.add_option("--lines", linesText, "lines played by the live figures (default: all)");
    app.add_option("--line-bet", lineBetText, "the line bet they assume (1 to 1 000 000; default 1)");
    app.add_option("--sample", sampleText,
                   "also play N spins by the live rules, free spins followed (1 to 1 000 000 000)");
    app.add_option("--seed", seedText, "the sampling run's seed (default 1)");
    app.add_option("--plot", plot, "draw the sampled return settling on the exact one (SVG)");
    app.add_option("--method", methodName,
                   "literal, decomposition or pruned (default: the fastest exact one for the machine)")
        ->check(CLI::IsMember({"literal", "decomposition", "pruned"}));
    app.add_option(
        "--walk-seconds", walkText,
        "how long the default method may walk every window for the hit frequency, spread and "
        "top award before it leaves them out, and the hold table likewise (0 to 86 400; default 60)");
    app.add_flag("--json", json, "print one JSON object instead of the sheet");
    app.add_flag("--bets", bets,
                 "the whole return at every lines x line bet the panel allows, and the hold table at each");
    CLI11_PARSE(app, argc, argv);
    if (!WholeOption<int>("--line-bet", lineBetText, 1, 1'000'000, "from 1 to 1 000 000", lineBet) ||
        !WholeOption<std::uint64_t>("--sample", sampleText, 1, 1'000'000'000,
                                    "of spins from 1 to 1 000 000 000", sample) ||
        !WholeOption<std::uint64_t>("--seed", seedText, 0, std::numeric_limits<std::uint64_t>::max(),
                                    "from 0 to 2^64 - 1", seed) ||
        !WholeOption<int>("--walk-seconds", walkText, 0, 86'400, "of seconds from 0 to 86 400",
                          walkSeconds) ||
        !WholeOption<int>("--lines", linesText, 1, std::numeric_limits<int>::max(), "of at least 1", lines))
        return 2;

    std::string error;
    Log::SetStderr(false);  // the loader logs its refusal; the tool says it once
    auto machine = MachineFile::LoadPath(path, &error);
    Log::SetStderr(true);
    if (!machine) {
        std::fprintf(stderr, "tarvo-stats: %s\n", error.c_str());
        return 1;
    }
    // The upper limit for --lines is known only once the machine is loaded, which is why
    // WholeOption checks just the lower one.
    if (lines > static_cast<int>(machine->payLines.size())) {
        std::fprintf(stderr, "tarvo-stats: --lines %d: the machine has %zu lines\n", lines,
                     machine->payLines.size());
        return 2;
    }
    if (lines == 0) lines = static_cast<int>(machine->payLines.size());
    if (!plot.empty() && sample == 0) {
        std::fprintf(stderr, "tarvo-stats: --plot needs --sample N\n");
        return 2;
    }

    // A machine's bonus games play templates kept beside its folder (assets/machines -> assets/templates).
    const auto bonuses = BonusPrizes::Read(
        path, (std::filesystem::path(path).parent_path().parent_path() / "templates").string(), &error);
    if (!bonuses) {
        std::fprintf(stderr, "tarvo-stats: %s\n", error.c_str());
        return 1;
    }

    // Goes up from the machine's folder and across: assets/machines/NAME.json leads to
    // assets/scenes. The file looked for there takes the machine's own name, not the name of the
    // file given.
    const auto scene = SceneValues::Read(
        machine->name, (std::filesystem::path(path).parent_path().parent_path() / "scenes").string(), &error);
    if (!scene) {
        std::fprintf(stderr, "tarvo-stats: %s\n", error.c_str());
        return 1;
    }
    // Both lists follow the order of the bonuses. The squares carry no event name, so entry i of
    // one has to belong to entry i of the other.
    std::vector<std::pair<std::string, double>> bonusMeans;
    std::vector<double> bonusSquares;
    for (const auto& b : *bonuses) {
        bonusMeans.push_back({b.event, b.meanCoins});
        bonusSquares.push_back(b.meanSquareCoins);
    }

    const WinEvaluator eval(*machine);
    const ExactCycle cycle(eval);
    CycleMethod method = cycle.Fastest();
    // Parse can be dereferenced at once because the option's check has let through only the three
    // known names.
    if (!methodName.empty()) method = *ExactCycle::Parse(methodName);
    if (method == CycleMethod::Decomposition && !cycle.DecompositionValid()) {
        std::fprintf(
            stderr,
            "tarvo-stats: the decomposition is not exact here: a pay or free-spin multiplier couples "
            "the lines (use pruned or literal)\n");
        return 2;
    }
    // An exact run past a minute says so, and how long, before it starts. The walks' work is counted
    // ahead of them (a small share of a walk); the default method's walk may take --walk-seconds, so one
    // counted past that is left out at once, and one that runs past it is cut off and said after.
    Wide combos = machine->reels.empty() ? 0 : 1;
    // The product is kept in Wide because many long strips can pass 64 bits; five reels of 30
    // stops give 24 300 000. A machine without reels has 0 combinations.
    for (const auto& reel : machine->reels) combos *= static_cast<std::int64_t>(reel.symbOrder.size());
    if (method != CycleMethod::Decomposition && combos > static_cast<Wide>(ExactCycle::JointLimit)) {
        // their counts are 64-bit and would wrap: a wrong sheet, not a slow one
        std::fprintf(stderr,
                     "tarvo-stats: the %s method counts in 64 bits, and this machine has more than 2^64 stop "
                     "combinations (the default method gives its figures, the joint ones left out)\n",
                     ExactCycle::Name(method));
        return 2;
    }
    const int allLines = static_cast<int>(machine->payLines.size());
    // With --bets each lines count from the machine's least to all of them needs its own walk: 20
    // lines with a least of 5 make 16. The clamp must match the one in the bets loop below, or the
    // estimates would be for another number of walks.
    const int walks = bets ? allLines - std::clamp(machine->minLines, 1, std::max(1, allLines)) + 1
                           : 1;  // one a lines count
    // Says whether the figures that need every window are still wanted. It is cleared when they
    // are left out beforehand and again if the walk is cut off, and the later steps go by it.
    bool joint = true;
    // Only a default choice that fell on decomposition is held to --walk-seconds. A method the
    // user names runs to its end, hence the infinite budget.
    const bool budgeted = methodName.empty() && method == CycleMethod::Decomposition;
    const double budget = budgeted ? walkSeconds : std::numeric_limits<double>::infinity();
    constexpr const char* jointFigures =
        "the hit frequency, spread, top award, bonus odds and exact level-ups need every window walked";
    const std::string perLines = walks > 1 ? " (" + std::to_string(walks) + " walks, one a lines count)" : "";
    double walking = 0;  // what the sheet's walks should take
    if (method == CycleMethod::Literal) {
        if (const double t = walking = LiteralSeconds(combos, allLines) * walks; t > 60)
            std::fprintf(stderr, "tarvo-stats: the literal method should take about %s here; it starts now\n",
                         Duration(t).c_str());
    } else if (method == CycleMethod::Decomposition && combos > static_cast<Wide>(ExactCycle::JointLimit)) {
        // The joint walk is ruled out by the size of the cycle alone, so no work is counted; the
        // decomposition still gives the return.
        std::fprintf(stderr, "tarvo-stats: %s: too many combinations for that here; left out\n",
                     jointFigures);
        joint = false;
    } else {
        const WalkWork work = cycle.CountWalk(3);
        // The limit applies to a single walk, so `one` is compared with it, while the notice about
        // a long run goes by t, the time of all walks together.
        const double one = work.Seconds(), t = one * walks;
        walking = t;
        if (budgeted && one > walkSeconds) {
            std::fprintf(stderr,
                         "tarvo-stats: %s: that should take %s here, past --walk-seconds (%s); left out "
                         "(--method pruned walks it through)\n",
                         jointFigures, About(work, one).c_str(), Duration(walkSeconds).c_str());
            joint = false;
        } else if (t > 60 && budgeted) {
            std::fprintf(stderr, "tarvo-stats: %s: that should take %s here%s; it starts now\n", jointFigures,
                         About(work, t).c_str(), perLines.c_str());
        } else if (!work.complete && budgeted) {
            // The count ended early with a small figure, so the true time is open. The walk is
            // tried all the same, since the budget will stop it.
            std::fprintf(stderr,
                         "tarvo-stats: %s: that takes more than about %s here, how much more is not known "
                         "before (it meets more distinct partial windows than it remembers); it starts now "
                         "and stops after %s%s\n",
                         jointFigures, Duration(t).c_str(), Duration(walkSeconds).c_str(),
                         walks > 1 ? " a walk" : "");
        } else if (t > 60 || !work.complete) {
            // Reached without a budget, when nothing will cut the walk short, so the user is told
            // before the wait begins.
            std::fprintf(stderr, "tarvo-stats: the %s method should take %s here%s; it starts now\n",
                         ExactCycle::Name(method), About(work, t).c_str(), perLines.c_str());
        }
    }
    // the hold table walks every held choice at each lines count; by the default method, for at most
    // --walk-seconds
    bool holdTable = scene->maxHold > 0 && joint;
    if (holdTable) {
        // `walks` equals the number of different lines counts among the bets, which is what the
        // estimate asks for: 1 without --bets.
        const HoldTable::Cost holds = HoldTable::Estimate(*machine, cycle, *scene, walks);
        const std::string what = "tarvo-stats: the hold table (" + ParSheet::Grouped(holds.walks) +
                                 " held walks) should take about " + Duration(holds.seconds) + " here";
        // The limit on choices comes first and holds for any method, as it is about memory. The
        // time limit applies only to a budgeted run; past both, the last case merely announces the
        // wait.
        if (holds.choices > HoldTable::MaxChoices) {
            std::fprintf(stderr,
                         "tarvo-stats: the hold table has %s held choices, more than the %s it can list; "
                         "left out\n",
                         ParSheet::Grouped(holds.choices).c_str(),
                         ParSheet::Grouped(HoldTable::MaxChoices).c_str());
            holdTable = false;
        } else if (budgeted && holds.seconds > walkSeconds) {
            std::fprintf(stderr, "%s, past --walk-seconds (%s); left out\n", what.c_str(),
                         Duration(walkSeconds).c_str());
            holdTable = false;
        } else if (holds.seconds + walking > 60) {  // a run past a minute with the walk before it
            // The time of the whole run is added only when the sheet's walk takes a second or
            // more; otherwise it would nearly repeat the table's own.
            std::fprintf(stderr, "%s%s; it starts after the sheet's walk\n", what.c_str(),
                         walking >= 1
                             ? (" (the whole run about " + Duration(holds.seconds + walking) + ")").c_str()
                             : "");
        }
    }
    const CycleFigures figures = cycle.Run(method, lines, lineBet, joint, budget);
    // The walk was asked for but did not finish in time. Clearing `joint` also keeps the other
    // lines counts from trying it and drops the hold table.
    if (joint && !figures.joint) {
        joint = false;
        std::fprintf(stderr,
                     "tarvo-stats: %s: the walk passed %s; left out (--method pruned walks it through)\n",
                     jointFigures, Duration(walkSeconds).c_str());
    }
    // Has to come before the whole return is worked out, since a saturated sum would still yield a
    // number that looks like a result.
    if (figures.Saturated()) {
        std::fprintf(stderr,
                     "tarvo-stats: a win or its square passes the sums' range (about 10^38 coins) over the "
                     "cycle: no return can be given\n");
        return 3;
    }
    WholeSheet whole;
    whole.scene = *scene;
    whole.parts = WholeReturn::Of(*machine, figures, bonusMeans, scene->levels);
    whole.spread = WholeReturn::Spread(*machine, figures, whole.parts, bonusSquares, scene->levels);
    // every bet's cycle from the one at line bet 1 on its lines
    std::map<std::pair<int, int>, CycleFigures> atBet;
    // Puts the sheet's own bet in the store, so asking for it again costs no second walk.
    atBet[{figures.lines, figures.lineBet}] = figures;
    std::map<int, CycleFigures> atLines;
    // Two stores keep the walks few: atLines holds one cycle at line bet 1 for a lines count, and
    // atBet holds what is derived from it. Ten line bets on one lines count thus need one walk
    // here. The references handed out stay good while more bets are added, because a std::map does
    // not move its entries.
    auto cycleAt = [&](int l, int b) -> const CycleFigures& {
        if (auto it = atBet.find({l, b}); it != atBet.end()) return it->second;
        if (!atLines.contains(l)) {
            atLines[l] = cycle.Run(method, l, 1, joint, budget);
            // Sits inside the fill, so the message comes once a lines count and not once a bet.
            if (joint && !atLines[l].joint)
                std::fprintf(
                    stderr,
                    "tarvo-stats: on %d lines the walk passed %s: those bets' hit frequency, spread, "
                    "bonus odds and exact level-ups are left out\n",
                    l, Duration(walkSeconds).c_str());
        }
        // The line bet is applied to the stored cycle by calculation, with the machine's two line
        // bet multiplier switches, instead of walking again.
        return atBet[{l, b}] = atLines[l].AtLineBet(b, machine->useLineBetMultiplier,
                                                    machine->useLineBetFreeSpinMultiplier);
    };
    // Without --bets the list is the sheet's bet alone, so the hold rows have one entry.
    std::vector<std::pair<int, int>> betList = {{figures.lines, figures.lineBet}};
    if (bets) {
        betList.clear();
        const int all = static_cast<int>(machine->payLines.size());
        for (int l = std::clamp(machine->minLines, 1, std::max(1, all)); l <= all; ++l)
            for (int b = 1; b <= machine->maxLineBet; ++b) {
                // betList and whole.bets grow in step, lines first and then line bet. The hold
                // rows are matched to whole.bets by position when printed, so neither list may
                // skip or reorder a bet.
                betList.push_back({l, b});
                const CycleFigures& at = cycleAt(l, b);
                const ReturnParts parts = WholeReturn::Of(*machine, at, bonusMeans, scene->levels);
                whole.bets.push_back({l, b, parts,
                                      WholeReturn::Spread(*machine, at, parts, bonusSquares, scene->levels),
                                      at.joint});
            }
    }
    // `joint` is tested again because the cycle may have been cut off after the table was planned.
    if (holdTable && joint)
        whole.holds = HoldTable::Build(*machine, cycle, *scene, bonusMeans, betList, cycleAt);

    std::optional<SampleRun> run;
    if (sample > 0) {
        // The bar must outlive the run, as the callback holds it by reference.
        ProgressBar bar(sample);
        run = LiveSampler(eval, lines, lineBet)
                  .Run(
                      sample, seed, [&](std::uint64_t done) { bar.Show(done); }, plot.empty() ? 0 : 400);
        if (!plot.empty()) {
            std::ofstream out(plot, std::ios::binary);
            out << SvgPlot::Draw(machine->name + ": sampled return, " + std::to_string(lines) + " lines x " +
                                     std::to_string(lineBet) + ", seed " + std::to_string(seed),
                                 *run, figures.RtpWithFreeSpinsPercent());
            // A stream that failed to open stays failed, so this also catches a path that cannot
            // be created. The tool then ends without printing the sheet.
            if (!out) {
                std::fprintf(stderr, "tarvo-stats: cannot write %s\n", plot.c_str());
                return 1;
            }
        }
    }
    // The sample goes in as a pointer, null when none was run, which makes both forms leave that
    // section out. `whole` is passed each time, even when the machine has no scene.
    if (json)
        std::cout << ParSheet::Json(*machine, figures, run ? &*run : nullptr, *bonuses, &whole) << "\n";
    else
        ParSheet::Text(std::cout, *machine, figures, run ? &*run : nullptr, *bonuses, &whole);
    return 0;
}
