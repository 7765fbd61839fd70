// tarvo-stats MACHINE.json: the par sheet of a machine file.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>

#include "BonusPrizes.h"
#include "HoldTable.h"
#include "ParSheet.h"
#include "SceneValues.h"
#include "SvgPlot.h"
#include "slot/maths/ExactCycle.h"
#include "slot/maths/LiveSampler.h"
#include "slot/maths/MachineFile.h"

using namespace Tarvo;

namespace {

// A bar on the terminal's error stream while the sample runs; nothing when it is not a terminal.
class ProgressBar {
public:
    explicit ProgressBar(std::uint64_t total) : total_(total), on_(isatty(STDERR_FILENO) != 0) {}
    void Show(std::uint64_t done) {
        if (!on_ || total_ == 0) return;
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

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{
        "The par sheet of a slot machine file: symbol chances, the pay-table report, the exact "
        "full cycle by the Part's figure and by the live rules, and an optional sampling run."};
    app.name("tarvo-stats");
    std::string path, methodName, plot;
    int lines = 0, lineBet = 1;
    std::uint64_t sample = 0, seed = 1;
    bool json = false, bets = false;
    app.add_option("machine", path, "the machine file (assets/machines/NAME.json)")->required();
    app.add_option("--lines", lines, "lines played by the live figures (default: all)")
        ->check(CLI::PositiveNumber);
    app.add_option("--line-bet", lineBet, "the line bet they assume (default 1)")->check(CLI::PositiveNumber);
    app.add_option("--sample", sample, "also play N spins by the live rules, free spins followed");
    app.add_option("--seed", seed, "the sampling run's seed (default 1)");
    app.add_option("--plot", plot, "draw the sampled return settling on the exact one (SVG)");
    app.add_option("--method", methodName,
                   "literal, decomposition or pruned (default: the fastest exact one for the machine)")
        ->check(CLI::IsMember({"literal", "decomposition", "pruned"}));
    app.add_flag("--json", json, "print one JSON object instead of the sheet");
    app.add_flag("--bets", bets,
                 "the whole return at every lines x line bet the panel allows, and the hold table at each");
    CLI11_PARSE(app, argc, argv);

    std::string error;
    auto machine = MachineFile::LoadPath(path, &error);
    if (!machine) {
        std::fprintf(stderr, "tarvo-stats: %s\n", error.c_str());
        return 1;
    }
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

    const auto scene = SceneValues::Read(
        machine->name, (std::filesystem::path(path).parent_path().parent_path() / "scenes").string(), &error);
    if (!scene) {
        std::fprintf(stderr, "tarvo-stats: %s\n", error.c_str());
        return 1;
    }
    std::vector<std::pair<std::string, double>> bonusMeans;
    for (const auto& b : *bonuses) bonusMeans.push_back({b.event, b.meanCoins});

    const WinEvaluator eval(*machine);
    const ExactCycle cycle(eval);
    CycleMethod method = cycle.Fastest();
    if (!methodName.empty()) method = *ExactCycle::Parse(methodName);
    if (method == CycleMethod::Decomposition && !cycle.DecompositionValid()) {
        std::fprintf(
            stderr,
            "tarvo-stats: the decomposition is not exact here: a pay or free-spin multiplier couples "
            "the lines (use pruned or literal)\n");
        return 2;
    }
    const CycleFigures figures = cycle.Run(method, lines, lineBet);
    WholeSheet whole;
    whole.scene = *scene;
    whole.parts = WholeReturn::Of(*machine, figures, bonusMeans, scene->levels);
    // every bet's cycle from the one at line bet 1 on its lines
    std::map<std::pair<int, int>, CycleFigures> atBet;
    atBet[{figures.lines, figures.lineBet}] = figures;
    std::map<int, CycleFigures> atLines;
    auto cycleAt = [&](int l, int b) -> const CycleFigures& {
        if (auto it = atBet.find({l, b}); it != atBet.end()) return it->second;
        if (!atLines.contains(l)) atLines[l] = cycle.Run(method, l, 1);
        return atBet[{l, b}] = atLines[l].AtLineBet(b, machine->useLineBetMultiplier,
                                                    machine->useLineBetFreeSpinMultiplier);
    };
    std::vector<std::pair<int, int>> betList = {{figures.lines, figures.lineBet}};
    if (bets) {
        betList.clear();
        const int all = static_cast<int>(machine->payLines.size());
        for (int l = std::clamp(machine->minLines, 1, std::max(1, all)); l <= all; ++l)
            for (int b = 1; b <= machine->maxLineBet; ++b) {
                betList.push_back({l, b});
                whole.bets.push_back(
                    {l, b, WholeReturn::Of(*machine, cycleAt(l, b), bonusMeans, scene->levels)});
            }
    }
    if (scene->maxHold > 0)
        whole.holds = HoldTable::Build(*machine, cycle, *scene, bonusMeans, betList, cycleAt);

    std::optional<SampleRun> run;
    if (sample > 0) {
        ProgressBar bar(sample);
        run = LiveSampler(eval, lines, lineBet)
                  .Run(
                      sample, seed, [&](std::uint64_t done) { bar.Show(done); }, plot.empty() ? 0 : 400);
        if (!plot.empty()) {
            std::ofstream out(plot, std::ios::binary);
            out << SvgPlot::Draw(machine->name + ": sampled return, " + std::to_string(lines) + " lines x " +
                                     std::to_string(lineBet) + ", seed " + std::to_string(seed),
                                 *run, figures.RtpWithFreeSpinsPercent());
            if (!out) {
                std::fprintf(stderr, "tarvo-stats: cannot write %s\n", plot.c_str());
                return 1;
            }
        }
    }
    if (json)
        std::cout << ParSheet::Json(*machine, figures, run ? &*run : nullptr, *bonuses, &whole) << "\n";
    else
        ParSheet::Text(std::cout, *machine, figures, run ? &*run : nullptr, *bonuses, &whole);
    return 0;
}
