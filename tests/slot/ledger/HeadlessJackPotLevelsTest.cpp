// The sheet's long-run jackpot and level figures against a long run of the real spin cycle, on a small
// machine whose pots are won every few spins, for each growth kind.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <numeric>
#include <string>
#include <vector>

#include "platform/engine/Assets.h"
#include "platform/prefs/MemoryPrefs.h"
#include "slot/ledger/HeadlessPlayer.h"
#include "slot/maths/ExactCycle.h"
#include "slot/maths/MachineFile.h"
#include "slot/maths/WholeReturn.h"

namespace Tarvo {
namespace {

// Gem Cavern's reels and lines with short strips. J shows on reels 1 and 2 only (at most one on reel 2),
// so two J (the mini, 1 in 3) or three (the maxi, 1 in 7) always include one on reel 1, and a J on reel 1
// wins on every line through it: no spin wins a pot alone, which the game would count as adding no level
// progress.
nlohmann::json PotMachine(const std::string& growth, int value, const nlohmann::json& payLines) {
    nlohmann::json m = nlohmann::json::parse(R"({
      "slotIcons": [{"name": "J", "iconSprite": "coin_gold"}, {"name": "A", "iconSprite": "diamond"},
                    {"name": "B", "iconSprite": "ruby"}, {"name": "X", "iconSprite": "emerald"},
                    {"name": "Y", "iconSprite": "amethyst"}],
      "reels": [{"symbOrder": ["J","J","X","A","B","X"]}, {"symbOrder": ["J","A","X","B","A","Y","X"]},
                {"symbOrder": ["A","X","B","Y","A","X"]}, {"symbOrder": ["A","B","X","Y"]},
                {"symbOrder": ["X","A","Y","B"]}],
      "payTable": [{"line": ["J","any","any","any","any"], "pay": 1}, {"line": ["A","A","A","any","any"], "pay": 4},
                   {"line": ["A","A","A","A","any"], "pay": 10}, {"line": ["A","A","A","A","A"], "pay": 30},
                   {"line": ["B","B","B","any","any"], "pay": 3}],
      "jp_symbol_id": "J", "useMiniJacPot": true, "miniJackPotCount": 2, "miniStart": 10,
      "useMaxiJacPot": true, "maxiJackPotCount": 3, "maxiStart": 40,
      "useLineBetProgressMultiplier": false})");
    m["payLines"] = payLines;
    m["jackPotIncType"] = growth;
    m["jackPotIncValue"] = value;
    return m;
}

// The level values both the scene and the sheet are given.
constexpr float LoseProgress = 10, WinProgress = 3;
constexpr int LevelReward = 25;

// Gem Cavern's scene playing `machine`, its level values set, in a folder searched before the game's own.
class PotWorld {
public:
    explicit PotWorld(const nlohmann::json& machine) {
        oldRoots_ = Assets::Roots();
        root_ = std::filesystem::temp_directory_path() / ("tarvo-pots-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root_ / "machines");
        std::filesystem::create_directories(root_ / "scenes");
        std::ofstream(root_ / "machines/pot_levels.json") << machine.dump();
        std::string text;
        Assets::ReadText("scenes/gem_cavern.json", text);
        nlohmann::json scene = nlohmann::json::parse(text);
        for (auto& object : scene["objects"]) {
            if (!object.contains("components")) continue;
            for (auto& component : object["components"]) {
                if (component["type"] == "SlotController") {
                    auto& fields = component["fields"];
                    fields["machineFile"] = "pot_levels";
                    fields["loseSpinLevelProgress"] = LoseProgress;
                    fields["winSpinLevelProgress"] = WinProgress;
                } else if (component["type"] == "SlotPlayer") {
                    auto& fields = component["fields"];
                    fields["levelUpReward"] = LevelReward;
                    fields["useLevelUpReward"] = true;
                }
            }
        }
        std::ofstream(root_ / "scenes/pot_levels.json") << scene.dump();
        auto roots = oldRoots_;
        roots.insert(roots.begin(), root_.string());
        Assets::SetRoots(roots);
    }
    ~PotWorld() {
        Assets::SetRoots(oldRoots_);
        std::filesystem::remove_all(root_);
    }
    PotWorld(const PotWorld&) = delete;
    PotWorld& operator=(const PotWorld&) = delete;

private:
    std::filesystem::path root_;
    std::vector<std::string> oldRoots_;
};

// Mean and variance of the spins it takes to pass one level, from each spin's (progress, chance); every
// progress a whole number under 100 and above 0, so each pass brings one level and starts afresh.
std::pair<double, double> SpinsPerLevel(const std::vector<std::pair<double, double>>& progress) {
    int step = 0;
    for (const auto& [x, p] : progress)
        if (p > 0) step = std::gcd(step, static_cast<int>(x));
    const int top = (100 + step - 1) / step;
    std::vector<double> t1(top + 1, 0), t2(top + 1, 0);  // E[T], E[T^2] from each grid point
    for (int s = top - 1; s >= 0; --s) {
        double m1 = 0, m2 = 0;
        for (const auto& [x, p] : progress) {
            const int next = std::min(top, s + static_cast<int>(x) / step);
            m1 += p * t1[next];
            m2 += p * t2[next];
        }
        t1[s] = 1 + m1;
        t2[s] = 1 + 2 * m1 + m2;
    }
    return {t1[0], t2[0] - t1[0] * t1[0]};
}

struct PotCase {
    const char* growth;
    int value, lineBet;
};

class HeadlessJackPotLevels : public ::testing::TestWithParam<PotCase> {};

TEST_P(HeadlessJackPotLevels, TheRealSpinCyclePaysWhatTheSheetSays) {
#if defined(__SANITIZE_ADDRESS__)
    constexpr int spins = 400;
#else
    constexpr int spins = 2500;
#endif
    const PotCase c = GetParam();
    std::string text;
    ASSERT_TRUE(Assets::ReadText("machines/gem_cavern.json", text));
    const nlohmann::json machine = PotMachine(c.growth, c.value, nlohmann::json::parse(text)["payLines"]);
    std::string error;
    const auto m = MachineFile::Parse(machine.dump(), "pot_levels.json", "pot_levels", &error);
    ASSERT_TRUE(m) << error;
    const WinEvaluator eval(*m);
    const ExactCycle cycle(eval);
    const int lines = static_cast<int>(m->payLines.size());
    const CycleFigures f = cycle.Run(CycleMethod::Pruned, lines, c.lineBet);
    const LevelValues lv{LoseProgress, WinProgress, LevelReward};
    const ReturnParts p = WholeReturn::Of(*m, f, {}, lv);
    ASSERT_TRUE(p.levelsExact);
    ASSERT_EQ(f.FreeSpinsPerSpin(), 0);

    const PotWorld world(machine);
    MemoryPrefs store;
    SetPrefs(&store);
    HeadlessPlayer::Run run;
    run.scene = "pot_levels";
    run.spins = spins;
    run.seed = 20270103;
    run.lines = lines;
    run.lineBet = c.lineBet;
    run.coins = 2'000'000'000;
    const HeadlessPlayer::Result r = HeadlessPlayer::Play(run);
    SetPrefs(nullptr);
    ASSERT_EQ(r.code, 0) << r.line;
    const auto j = nlohmann::json::parse(r.line);
    ASSERT_EQ(j["line_bet"], c.lineBet);
    ASSERT_EQ(j["paid_spins"], spins) << r.line;
    const double n = spins, bet = static_cast<double>(lines) * c.lineBet;

    // Jackpots, counting what the pots grew by as paid: only which pot a spin wins is left to chance.
    const double got = (j["jackpot_total"].get<double>() + j["jackpot_pots_end"].get<double>() -
                        j["jackpot_pots_start"].get<double>()) /
                       (n * bet) * 100;
    double mean = 0, square = 0;
    for (int t = 0; t < 2; ++t) {
        const double odds = static_cast<double>(f.jackPots[t]) / static_cast<double>(f.combinations);
        const double start = t == 0 ? m->miniStart : m->maxiStart;
        mean += start * odds;
        square += start * start * odds;
    }
    const double carried = 2.0 / n;  // the Bet kind's fractions of a coin still in the pots
    const double half = (2.576 * std::sqrt((square - mean * mean) / n) + carried) / bet * 100;
    EXPECT_NEAR(got, p.JackPots(), half) << r.line;
#if !defined(__SANITIZE_ADDRESS__)
    EXPECT_GT(p.jackPotGrowth[0], half);  // the full run tells the growth apart
#endif

    // Levels: a renewal count, its spread from the spins each level takes.
    const auto [spinsMean, spinsVar] = SpinsPerLevel(WholeReturn::Progress(*m, f, lv));
    EXPECT_NEAR(1 / spinsMean, p.levelsPerSpin, 1e-12);
    const double levels = j["level_end"].get<double>() - j["level_start"].get<double>();
    const double levelHalf = 2.576 * std::sqrt(n * spinsVar / (spinsMean * spinsMean * spinsMean)) + 1;
    EXPECT_NEAR(levels, p.levelsPerSpin * n, levelHalf) << r.line;
    EXPECT_EQ(j["rewards_total"].get<double>(), levels * LevelReward) << r.line;
    EXPECT_NEAR(p.levels, p.levelsPerSpin * LevelReward / bet * 100, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(GrowthKinds, HeadlessJackPotLevels,
                         ::testing::Values(PotCase{"Const", 1, 1}, PotCase{"Percent", 10, 1},
                                           PotCase{"Bet", 2500, 2}),
                         [](const auto& info) {
                             return std::string(info.param.growth) + "_line_bet_" +
                                    std::to_string(info.param.lineBet);
                         });

}  // namespace
}  // namespace Tarvo
