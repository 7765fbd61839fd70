// tarvo-stats as a designer runs it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>

#include "platform/system/ProcessLauncher.h"

namespace Tarvo {
namespace {

struct ToolRun {
    int exitCode;
    std::string out, err;
};

// How long a run that would take minutes is let go before it is killed: long enough to have said what it
// will do (the sanitizers slow the counting down).
#if defined(__SANITIZE_ADDRESS__)
constexpr double StatsKillSeconds = 12;
#else
constexpr double StatsKillSeconds = 4;
#endif

// A run past `seconds` is killed (exit code -1), with what it wrote so far.
ToolRun RunStats(const std::vector<std::string>& args, double seconds = 120) {
    std::vector<std::string> argv = {std::string(TARVO_BUILD_DIR) + "/tarvo-stats"};
    argv.insert(argv.end(), args.begin(), args.end());
    ProcessResult p = SystemProcessLauncher().Run({argv, seconds});
    return {p.status == ProcessResult::Status::Exited ? p.exitCode : -1, p.out, p.err + p.error};
}

const std::string Tiny = std::string(TARVO_SOURCE_DIR) + "/tests/slot/maths/fixtures/tiny.json";
const std::string Ways =
    std::string(TARVO_SOURCE_DIR) + "/assets/machines/cosmic_ways.json";  // scatter multipliers

TEST(StatsTool, EveryMethodPrintsTheSameFigures) {
    std::vector<nlohmann::json> sheets;
    for (const char* method : {"literal", "decomposition", "pruned"}) {
        ToolRun r = RunStats({Tiny, "--json", "--method", method, "--lines", "2", "--line-bet", "3"});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        auto j = nlohmann::json::parse(r.out);
        EXPECT_EQ(j["method"], method);
        for (const char* key : {"lines", "line_bet", "combinations", "spec_payout_percent", "rtp_percent",
                                "rtp_with_free_spins_percent", "hit_frequency", "free_spins_per_spin",
                                "sd_per_spin", "seconds"})
            EXPECT_TRUE(j.contains(key)) << key;
        EXPECT_EQ(j["lines"], 2);
        EXPECT_EQ(j["line_bet"], 3);
        // These two keys differ between runs by nature. Everything left must match to the last
        // digit, since JSON numbers are compared without a tolerance.
        j.erase("method");
        j.erase("seconds");
        sheets.push_back(j);
    }
    EXPECT_EQ(sheets[0], sheets[1]);
    EXPECT_EQ(sheets[0], sheets[2]);
    // the text sheet too, once the timing line is left out
    std::vector<std::string> texts;
    for (const char* method : {"literal", "pruned"}) {
        std::istringstream in(RunStats({Tiny, "--method", method}).out);
        std::string text;
        for (std::string line; std::getline(in, line);)
            if (line.rfind("Full cycle:", 0) != 0) text += line + "\n";
        texts.push_back(text);
    }
    EXPECT_EQ(texts[0], texts[1]);
    // Two failed runs could both leave an empty text and compare equal, so this line is what
    // proves that a sheet was printed.
    EXPECT_NE(texts[0].find("calcs: 60 ; wins: "), std::string::npos) << texts[0];
}

TEST(StatsTool, SamplesPlotsAndRefusesBadRequests) {
    const auto plot = std::filesystem::temp_directory_path() / "tarvo-stats-test.svg";
    ToolRun r = RunStats({Tiny, "--json", "--sample", "20000", "--seed", "7", "--plot", plot.string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto j = nlohmann::json::parse(r.out);
    ASSERT_TRUE(j["sample_ci95"].is_array());
    EXPECT_LE(j["sample_ci95"][0].get<double>(), j["sample_rtp_percent"].get<double>());
    EXPECT_GE(j["sample_ci95"][1].get<double>(), j["sample_rtp_percent"].get<double>());
    const auto again =
        nlohmann::json::parse(RunStats({Tiny, "--json", "--sample", "20000", "--seed", "7"}).out);
    EXPECT_EQ(again["sample_rtp_percent"], j["sample_rtp_percent"]) << "the same seed plays the same spins";
    std::ifstream svg(plot);
    std::stringstream text;
    text << svg.rdbuf();
    EXPECT_NE(text.str().find("<polyline"), std::string::npos);
    std::filesystem::remove(plot);

    struct Case {
        std::vector<std::string> args;
        int exitCode;
        const char* says;
    };
    const Case cases[] = {
        {{"/no/such/machine.json"}, 1, "not found"},
        {{Tiny, "--lines", "4"}, 2, "the machine has 3 lines"},
        {{Tiny, "--line-bet", "0"}, 2, "--line-bet needs a whole number from 1 to 1 000 000, not '0'"},
        {{Tiny, "--method", "guess"}, 105, "--method"},
        {{Tiny, "--plot", "x.svg"}, 2, "--plot needs --sample"},
        {{Ways, "--method", "decomposition"}, 2, "a pay or free-spin multiplier couples the lines"},
        {{}, 106, "machine"},
    };
    for (const auto& c : cases) {
        ToolRun run = RunStats(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    }
}

// A bonus row's share of the return: its odds times the mean prize of the game its template holds.
TEST(StatsTool, AddsEachBonusGameAtItsTemplatesMeanPrize) {
    namespace fs = std::filesystem;
    // The tool is told only the path of the machine file and must find the templates from there,
    // so the two folders have to be siblings. The process id keeps test processes running side by
    // side apart.
    const fs::path dir = fs::temp_directory_path() / ("tarvo-stats-bonus-" + std::to_string(getpid()));
    fs::create_directories(dir / "machines");
    fs::create_directories(dir / "templates");
    // In these initialisers a brace list of pairs that start with a string becomes a JSON object,
    // and one more pair of braces around it makes an array. Dropping a pair changes the shape of
    // the template.
    auto sector = [](int coins) {
        return nlohmann::json{{"name", "S"},
                              {"components", {{{"type", "Sector"}, {"fields", {{"coins", coins}}}}}}};
    };
    std::ofstream(dir / "templates/W.json") << nlohmann::json{
        {"name", "W"},
        {"children", {{{"name", "Reel"}, {"children", {sector(100), sector(200), sector(-50)}}}}}};
    std::ofstream(dir / "templates/C.json") << nlohmann::json{
        {"name", "C"},
        {"components",
         {{{"type", "ChestMiniGamePU"}, {"fields", {{"minCoinsInChest", 30}, {"maxCoinsInChest", 10}}}}}}};
    std::ifstream tinyFile(Tiny);
    const nlohmann::json tiny = nlohmann::json::parse(tinyFile);

    // The wheel's mean is (100 + 200 + 0) / 3 = 100; counting the -50 would give 83.3. Each
    // refusal has one cause: 'C' exists but holds a chest, 'dice' comes with a good template, and
    // the path in the last row leads to a real file, so only its form can be refused.
    struct Case {
        nlohmann::json game;
        int exitCode;
        double mean;       // when it runs
        const char* says;  // when it refuses
    } cases[] = {
        {{{"game", "wheel"}, {"template", "W"}}, 0, 100, ""},   // a negative sector pays nothing
        {{{"game", "chest"}, {"template", "C"}}, 0, 3000, ""},  // the range clamped as the window deals
        {{{"game", "wheel"}, {"template", "Gone"}}, 1, 0, "wheel: no template 'Gone'"},
        {{{"game", "wheel"}, {"template", "C"}}, 1, 0, "template 'C' holds no wheel game"},
        {{{"game", "dice"}, {"template", "W"}}, 1, 0, "no game 'dice'"},
        {{{"game", "wheel"}, {"template", "../templates/W"}}, 1, 0, "a template is named, not a path"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game.dump());
        nlohmann::json machine = tiny;
        // This key names the bonus row, not the kind of game, so the chest's figures are also read
        // back under "wheel".
        machine["bonusGames"] = {{"wheel", c.game}};
        const fs::path file = dir / "machines/t.json";
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the tool opens it.
        std::ofstream(file) << machine;
        ToolRun r = RunStats({file.string(), "--json"});
        ASSERT_EQ(r.exitCode, c.exitCode) << r.err;
        if (c.exitCode != 0) {
            EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
            continue;
        }
        const auto j = nlohmann::json::parse(r.out);
        const auto& wheel = j["bonus_return"]["wheel"];
        EXPECT_DOUBLE_EQ(wheel["mean_prize"].get<double>(), c.mean);
        // The odds are spins per bonus, hence the division. With a mean of 100, odds of 50 and 3
        // lines at a bet of 1, the row returns 100 / 50 = 2 coins per spin on a stake of 3, or
        // 66.7 percent.
        const double share = c.mean / j["bonus_odds"]["wheel"].get<double>() /
                             (j["lines"].get<double>() * j["line_bet"].get<double>()) * 100;
        EXPECT_NEAR(wheel["return_percent"].get<double>(), share, 1e-9);
        EXPECT_NEAR(j["rtp_with_bonuses_percent"].get<double>(), j["rtp_percent"].get<double>() + share,
                    1e-9);
    }
    fs::remove_all(dir);
}

// A machine file written for one test, removed after it.
struct StatsMachineText {
    std::filesystem::path path;
    explicit StatsMachineText(const std::string& name, const std::string& text)
        : path(std::filesystem::temp_directory_path() /
               ("tarvo-stats-" + std::to_string(::getpid()) + "-" + name + ".json")) {
        std::ofstream(path) << text;
    }
    ~StatsMachineText() { std::filesystem::remove(path); }
};

// A machine beside the scene that lets a player hold up to `maxHold` of its reels, in a folder of their own.
struct StatsHeldMachine {
    std::filesystem::path dir;
    std::string path;
    StatsHeldMachine(const std::string& name, const std::string& text, int maxHold)
        : dir(std::filesystem::temp_directory_path() /
              ("tarvo-stats-" + name + "-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(dir / "machines");
        std::filesystem::create_directories(dir / "scenes");
        std::ofstream(dir / "machines" / (name + ".json")) << text;
        const auto component = [](const char* type, nlohmann::json fields) {
            return nlohmann::json{{"type", type}, {"fields", std::move(fields)}};
        };
        std::ofstream(dir / "scenes" / (name + ".json")) << nlohmann::json{
            {"name", name},
            {"children",
             {{{"name", "Slot"}, {"components", {component("SlotController", {{"machineFile", name}})}}},
              {{"name", "Hold"}, {"components", {component("HoldFeature", {{"maxHold", maxHold}})}}}}}};
        path = (dir / "machines" / (name + ".json")).string();
    }
    ~StatsHeldMachine() { std::filesystem::remove_all(dir); }
};

// `n` lines across five reels of three rows.
std::string StatsTestLines(int n) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += std::string(i ? "," : "") + "[" + std::to_string(i % 3) + "," + std::to_string((i / 3) % 3) +
               "," + std::to_string((i / 9) % 3) + ",1," + std::to_string(i % 2) + "]";
    return out;
}

// Five reels of `copies` x the same ten stops: the return does not depend on the copies.
std::string StatsTestLongStrips(int copies, int lines = 3) {
    std::string strip;
    for (int c = 0; c < copies; ++c) {
        strip += std::string(c ? "," : "") + R"("A","B","C","C","B","C","C","C","B","C")";
    }
    std::string reels;
    for (int r = 0; r < 5; ++r) reels += std::string(r ? "," : "") + R"({"symbOrder": [)" + strip + "]}";
    return R"({"slotIcons": [{"name": "A"}, {"name": "B"}, {"name": "C"}], "reels": [)" + reels +
           R"(], "payTable": [{"line": ["A","A","A","any","any"], "pay": 200},
                             {"line": ["B","B","B","any","any"], "pay": 10}], "payLines": [)" +
           StatsTestLines(lines) + "]}";
}

TEST(StatsTool, TheCombinationCountStaysWidePastSixtyFourBits) {
    const StatsMachineText small("small", StatsTestLongStrips(1)), large("large", StatsTestLongStrips(1000));
    ToolRun a = RunStats({small.path.string(), "--json"});
    ToolRun b = RunStats({large.path.string(), "--json"});
    ASSERT_EQ(a.exitCode, 0) << a.err;
    ASSERT_EQ(b.exitCode, 0) << b.err;
    const auto ja = nlohmann::json::parse(a.out), jb = nlohmann::json::parse(b.out);
    EXPECT_DOUBLE_EQ(jb["combinations"].get<double>(), 1e20);
    EXPECT_NEAR(jb["rtp_percent"].get<double>(), ja["rtp_percent"].get<double>(), 1e-9);
    EXPECT_NEAR(jb["spec_payout_percent"].get<double>(), ja["spec_payout_percent"].get<double>(), 1e-9);
    EXPECT_NE(RunStats({large.path.string()}).out.find("100 000 000 000 000 000 000 stop combinations"),
              std::string::npos);
}

// Machine files and options past what the tool can honour are refused with a message a person reads.
TEST(StatsTool, RefusesFilesAndOptionsPastItsBoundsWithAClearMessage) {
    const std::string reel = R"({"symbOrder": ["A"]})";
    auto machine = [&](const std::string& reelText, const std::string& more) {
        return R"({"slotIcons": [{"name": "A"}], "reels": [)" + reelText +
               R"(], "payTable": [{"line": ["A"], "pay": 1}])" + more + "}";
    };
    const StatsMachineText rows(
        "rows", machine(R"({"symbOrder": ["A"], "rows": 2000000000})", R"(, "payLines": [[0]])"));
    const std::string tall = R"({"symbOrder": ["A"], "rows": 10})";
    const StatsMachineText ways("ways", machine(tall + "," + tall + "," + tall + "," + tall + "," + tall,
                                                R"(, "payLines": "all ways")"));
    const StatsMachineText noLines("nolines", machine(reel, R"(, "payLines": [])"));
    const StatsMachineText huge("huge", R"({"slotIcons": [{"name": "A"}], "reels": [{"symbOrder": ["A"]}],
                                       "payTable": [{"line": ["A"], "pay": 1e30}], "payLines": [[0]]})");
    std::string longStrip = R"({"symbOrder": [)";
    for (int i = 0; i <= 100000; ++i) longStrip += std::string(i ? "," : "") + "0";
    const StatsMachineText stops("stops", machine(longStrip + "]}", R"(, "payLines": [[0]])"));
    const StatsMachineText wide("wide", StatsTestLongStrips(1000));  // 10^20 combinations
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    const Case cases[] = {
        {{rows.path.string()}, "a reel shows 1 to 20 rows, got 2000000000"},
        {{ways.path.string()}, "\"all ways\" makes 100000 lines here; a machine has at most 10 000"},
        {{noLines.path.string()}, "a machine needs at least one line"},
        {{huge.path.string()}, "pay: number out of range"},
        {{stops.path.string()}, "a strip holds at most 100 000 stops"},
        {{wide.path.string(), "--method", "pruned"},
         "the pruned method counts in 64 bits, and this machine "
         "has more than 2^64 stop combinations"},
        {{wide.path.string(), "--method", "literal"}, "the literal method counts in 64 bits"},
        {{Tiny, "--sample", "-5"},
         "--sample needs a whole number of spins from 1 to 1 000 000 000, not '-5'"},
        {{Tiny, "--sample", "18446744073709551616"}, "from 1 to 1 000 000 000"},
        {{Tiny, "--line-bet", "99999999999999999999"}, "--line-bet needs a whole number from 1 to 1 000 000"},
        {{Tiny, "--seed", "-1"}, "--seed needs a whole number from 0 to 2^64 - 1"},
    };
    for (const auto& c : cases) {
        ToolRun run = RunStats(c.args);
        EXPECT_NE(run.exitCode, 0) << c.says;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_LT(run.err.size(), 400u) << "one short message: " << run.err;
    }
}

// Five reels of random stops over ten symbols that pay three to five of a kind, `lines` random lines: the
// first four reels of `stops` on `rows` rows, the last of `lastStops` on `lastRows`.
std::string StatsTestRandomMachine(int stops, int rows, int lastStops, int lastRows, int lines) {
    unsigned x = 12345;
    auto next = [&](unsigned n) { return (x = x * 1103515245u + 12345u) / 65536u % 32768u % n; };
    std::string reels, symbols, payRows, payLines;
    for (int r = 0; r < 5; ++r) {
        reels += std::string(r ? "," : "") + R"({"rows": )" + std::to_string(r < 4 ? rows : lastRows) +
                 R"(, "symbOrder": [)";
        for (int k = 0; k < (r < 4 ? stops : lastStops); ++k)
            reels += std::string(k ? "," : "") + std::to_string(next(10));
        reels += "]}";
    }
    for (int id = 0; id < 10; ++id) {
        symbols += std::string(id ? "," : "") + R"({"name": "s)" + std::to_string(id) + "\"}";
        for (int n = 3; n <= 5; ++n) {
            std::string line;
            for (int r = 0; r < 5; ++r)
                line += std::string(r ? "," : "") + (r < n ? std::to_string(id) : "\"any\"");
            payRows += std::string(payRows.empty() ? "" : ",") + R"({"line": [)" + line +
                       "], \"pay\": " + std::to_string((id + 1) * n) + "}";
        }
    }
    for (int l = 0; l < lines; ++l) {
        payLines += std::string(l ? ",[" : "[");
        for (int r = 0; r < 5; ++r)
            payLines += std::string(r ? "," : "") + std::to_string(next(r < 4 ? rows : lastRows));
        payLines += "]";
    }
    return R"({"slotIcons": [)" + symbols + R"(], "reels": [)" + reels + R"(], "payTable": [)" + payRows +
           R"(], "payLines": [)" + payLines + "]}";
}

// 50 lines over four reels of 100 stops on four rows and a last reel of 5 000 stops on 20 rows, too tall
// to group its stops by the rows the live lines look at. The walk meets few distinct partial windows
// (counted in a blink) but walks the whole last reel from each: about three minutes.
std::string StatsTestLongWalk() { return StatsTestRandomMachine(100, 4, 5000, 20, 50); }

// An exact run past a minute says how long it will take before it starts. The walk's work is counted
// ahead of it: 100^5 combinations on 20 lines meet few distinct partial windows, so the default method
// gives every figure; a walk counted past --walk-seconds is left out at once, and said.
TEST(StatsTool, SaysHowLongALongExactRunTakesBeforeItStarts) {
    const StatsMachineText large("slow", StatsTestLongStrips(10, 20));
    ToolRun whole = RunStats({large.path.string(), "--json"});
    ASSERT_EQ(whole.exitCode, 0) << whole.err;
    EXPECT_EQ(whole.err, "") << "nothing to say of a walk that takes well under a minute";
    const auto jw = nlohmann::json::parse(whole.out);
    EXPECT_FALSE(jw["hit_frequency"].is_null());
    ToolRun pruned = RunStats({large.path.string(), "--json", "--method", "pruned"});
    ASSERT_EQ(pruned.exitCode, 0) << pruned.err;
    EXPECT_EQ(nlohmann::json::parse(pruned.out)["hit_frequency"], jw["hit_frequency"]);

    ToolRun cut = RunStats({large.path.string(), "--json", "--walk-seconds", "0"});
    ASSERT_EQ(cut.exitCode, 0) << cut.err;
    EXPECT_NE(cut.err.find("past --walk-seconds (0 seconds); left out"), std::string::npos) << cut.err;
    const auto jc = nlohmann::json::parse(cut.out);
    EXPECT_TRUE(jc["hit_frequency"].is_null());
    EXPECT_EQ(jc["rtp_percent"], jw["rtp_percent"]) << "the returns do not need the walk";
    EXPECT_NE(RunStats({large.path.string(), "--walk-seconds", "-1"}).exitCode, 0);

    // a walk of minutes: announced, and left out unless the budget allows it (then killed here)
    const StatsMachineText slow("minutes", StatsTestLongWalk());
    struct Case {
        std::vector<std::string> args;
        std::string says;  // a pattern
        bool finishes;
    };
    // a count cut short by a busy machine says "more than about"
    const std::string minutes = "should take (more than )?about [0-9]+ (seconds|minutes) here";
    const Case cases[] = {
        {{},
         "every window walked: that " + minutes + R"(, past --walk-seconds \(60 seconds\); left out)",
         true},
        {{"--walk-seconds", "1"}, minutes + R"(, past --walk-seconds \(1 second\); left out)", true},
        {{"--walk-seconds", "3600"}, "every window walked: that " + minutes + "; it starts now", false},
        {{"--method", "pruned"}, "the pruned method " + minutes + "; it starts now", false},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {slow.path.string(), "--json"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        ToolRun run = RunStats(args, StatsKillSeconds);
        EXPECT_TRUE(std::regex_search(run.err, std::regex(c.says))) << c.says << "\n" << run.err;
        if (c.finishes) {
            ASSERT_EQ(run.exitCode, 0) << run.err;
            const auto j = nlohmann::json::parse(run.out);
            EXPECT_TRUE(j["hit_frequency"].is_null());
            EXPECT_FALSE(j["rtp_percent"].is_null());
        } else {
            EXPECT_EQ(run.exitCode, -1) << "it walks (and is killed here): " << run.err;
        }
    }
}

// The hold table walks every held choice: 5 x 200 stops on three rows, 20 lines, with two reels held make
// 327 771 walks (minutes). Past --walk-seconds the default method leaves it out, said before it starts;
// given the time, it is announced and walked (killed here).
TEST(StatsTool, SaysHowLongTheHoldTableTakesBeforeItStarts) {
    const StatsHeldMachine held("held", StatsTestRandomMachine(200, 3, 200, 3, 20), 2);
    const std::string& machine = held.path;
    const std::string said =
        "the hold table \\(327 771 held walks\\) should take about [0-9]+ (minutes|hours) here";

    ToolRun left = RunStats({machine, "--json"});
    ASSERT_EQ(left.exitCode, 0) << left.err;
    EXPECT_TRUE(
        std::regex_search(left.err, std::regex(said + R"(, past --walk-seconds \(60 seconds\); left out)")))
        << left.err;
    const auto j = nlohmann::json::parse(left.out);
    EXPECT_FALSE(j.contains("holds"));
    EXPECT_FALSE(j["hit_frequency"].is_null()) << "the sheet's own walk is quick";

    ToolRun walked = RunStats({machine, "--json", "--walk-seconds", "86400"}, StatsKillSeconds);
    EXPECT_TRUE(std::regex_search(walked.err, std::regex(said + "; it starts after the sheet's walk")))
        << walked.err;
    EXPECT_EQ(walked.exitCode, -1) << "it walks (and is killed here): " << walked.err;
}

// With --bets every lines count walks on its own budget; a bet whose walk is cut off says so, and its total
// (bonuses left out) is not called under 100 %: not known while its sure part stays under (the first
// machine), over once that part alone passes 100 % (the second: three A pay 2 000, 200 % of the bet).
TEST(StatsTool, SaysWhichBetsWalksWereCutOff) {
    std::string richText = StatsTestLongStrips(2, 3);
    const std::string cheap = "\"pay\": 200";
    richText.replace(richText.find(cheap), cheap.size(), "\"pay\": 2000");
    const StatsMachineText plain("bets", StatsTestLongStrips(2, 3)), rich("rich", richText);
    for (const auto* machine : {&plain, &rich})
        for (const bool cut : {false, true}) {
            const bool over = machine == &rich;
            SCOPED_TRACE(std::string(over ? "rich" : "plain") + (cut ? ", cut" : ""));
            std::vector<std::string> args = {machine->path.string(), "--bets"};
            if (cut) args.insert(args.end(), {"--walk-seconds", "0"});
            ToolRun text = RunStats(args);
            args.push_back("--json");
            ToolRun json = RunStats(args);
            ASSERT_EQ(text.exitCode, 0) << text.err;
            ASSERT_EQ(json.exitCode, 0) << json.err;
            const auto sheet = nlohmann::json::parse(json.out);
            const auto& bets = sheet["bets"];
            ASSERT_EQ(bets.size(), 3u * 20) << "lines 1 to 3, line bets 1 to 20";
            const auto count = [&](const std::string& said) {
                std::size_t n = 0;
                for (std::size_t at = text.out.find(said); at != std::string::npos;
                     at = text.out.find(said, at + 1))
                    ++n;
                return n;
            };
            const nlohmann::json said = cut && !over ? nlohmann::json(nullptr) : nlohmann::json(over);
            std::size_t rows = 0;
            for (const auto& b : bets) {
                EXPECT_EQ(b["walk_cut"], cut);
                EXPECT_EQ(b["total_sd_per_paid_spin"].is_null(), cut);
                EXPECT_EQ(b["over_100"], said) << b.dump();
                ++rows;
            }
            EXPECT_EQ(sheet["over_100"], said) << "the default bet's walk is cut the same way";
            EXPECT_EQ(count("walk cut off"), cut ? rows + 1 : 0) << text.out;
            EXPECT_EQ(count("not checked against 100 %"), cut && !over ? rows + 1 : 0) << text.out;
            EXPECT_EQ(count("OVER 100 %"), over ? rows + 1 : 0) << text.out;
        }
}

// A hold table lists every choice with its figures: three held reels of 120 stops make millions, too many
// to keep, so it is left out and said, by the pruned method (no time budget) as by the default one.
TEST(StatsTool, LeavesOutAHoldTableWithTooManyChoicesToList) {
    const StatsHeldMachine many("many", StatsTestRandomMachine(120, 3, 120, 3, 3), 3);
    const std::string& machine = many.path;
    for (const char* method : {"pruned", "decomposition"}) {
        ToolRun r = RunStats({machine, "--json", "--method", method}, StatsKillSeconds);
        ASSERT_EQ(r.exitCode, 0) << method << ": " << r.err;
        EXPECT_TRUE(std::regex_search(
            r.err, std::regex("the hold table has [0-9 ]{9,} held choices, more than the 1 000 000 it can "
                              "list; left out")))
            << method << ": " << r.err;
        const auto j = nlohmann::json::parse(r.out);
        EXPECT_FALSE(j.contains("holds")) << method;
        EXPECT_FALSE(j["hit_frequency"].is_null()) << method << ": the sheet itself is whole";
    }
}

// The shipped machines as tuned: the whole return at the default bet between 94 % and 97 %, never above
// 97 % at any bet the panel allows, no hold above 100 % at any bet; the text sheet says the same.
class ShippedReturn : public ::testing::TestWithParam<const char*> {};

TEST_P(ShippedReturn, StaysInsideTheHouseAtEveryBetAndEveryHold) {
#if defined(__SANITIZE_ADDRESS__)
    // the five-reel machines' hold tables walk thousands of held windows: half a minute and more under
    // the sanitizers, so the release run checks them
    if (std::string(GetParam()) != "lucky_sevens") GTEST_SKIP() << "the release run checks it";
#endif
    const std::string machine = std::string(TARVO_SOURCE_DIR) + "/assets/machines/" + GetParam() + ".json";
    ToolRun r = RunStats({machine, "--json", "--bets"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto j = nlohmann::json::parse(r.out);
    ASSERT_FALSE(j["scene"].is_null()) << "the level values come from the machine's scene";
    const double total = j["total_return_percent"];
    EXPECT_GE(total, 94);
    EXPECT_LE(total, 97);
    EXPECT_FALSE(j["over_100"].get<bool>());
    ASSERT_FALSE(j["bets"].empty());
    EXPECT_EQ(j["bets"][0]["total_return_percent"], total) << "the first bet is the default";
    for (const auto& b : j["bets"]) {
        EXPECT_LE(b["total_return_percent"].get<double>(), 97) << b.dump();
        EXPECT_FALSE(b["over_100"].get<bool>());
    }
    ASSERT_FALSE(j["holds"].empty());
    for (const auto& h : j["holds"])
        for (const auto& best : h["best_percent"]) EXPECT_LT(best.get<double>(), 100) << h.dump();

    if (std::string(GetParam()) != "gem_cavern")
        return;  // the text sheet once, on the machine with most parts
    ToolRun text = RunStats({machine, "--bets"});
    ASSERT_EQ(text.exitCode, 0) << text.err;
    char shown[32];
    std::snprintf(shown, sizeof shown, "%.4f %%", total);
    EXPECT_NE(text.out.find(std::string("total return             ") + shown), std::string::npos) << text.out;
    EXPECT_EQ(text.out.find("OVER 100 %"), std::string::npos);
    for (const char* part : {"mini jackpot", "bonus \"chest\"", "level-up rewards", "2 held (x11)"})
        EXPECT_NE(text.out.find(part), std::string::npos) << part;
}

INSTANTIATE_TEST_SUITE_P(Machines, ShippedReturn,
                         ::testing::Values("lucky_sevens", "gem_cavern", "cosmic_ways"));

}  // namespace
}  // namespace Tarvo
