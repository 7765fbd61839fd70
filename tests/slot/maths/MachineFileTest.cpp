/*
 * Checks how machine descriptions in JSON are read: what a good file turns into, which faults
 * reject it, and which odd values are corrected instead. The edited cases take a fresh document
 * from Tiny(), change it, and hand its text to Parse with a label that the messages start with.
 * LoadPath reads a file by path and Load finds one by machine name. A rejected machine comes back
 * as an empty result with the reason in the error string.
 */
#include "slot/maths/MachineFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/system/Log.h"

namespace Tarvo {
namespace {

using Json = nlohmann::json;
using Ids = std::vector<int>;
// Built from the source directory macro, so the tests do not depend on the working directory.
const std::string Fixture = std::string(TARVO_SOURCE_DIR) + "/tests/slot/maths/fixtures/tiny.json";

// Parses the file anew on each call, so one case's edits cannot reach another. If the file cannot
// be opened the text is empty and Json::parse throws.
Json Tiny() {
    std::ifstream in(Fixture);
    std::stringstream s;
    s << in.rdbuf();
    return Json::parse(s.str());
}

TEST(MachineFile, ReadsAMachineWithItsFullPayTable) {
    std::string error;
    const auto m = MachineFile::LoadPath(Fixture, &error);
    ASSERT_TRUE(m) << error;
    EXPECT_EQ(m->name, "tiny");
    EXPECT_EQ(m->SymbolsCount(), 4);
    EXPECT_FALSE(m->slotIcons[2].useWildSubstitute);
    EXPECT_EQ(m->reels[0].symbOrder, (Ids{0, 1, 2, 3, 0}));
    EXPECT_EQ(m->reels[2].rows, 3);
    EXPECT_EQ(m->wild_id, 2);
    EXPECT_EQ(m->scatter_id, 3);
    EXPECT_EQ(m->payTableEvents, (std::vector<std::string>{"", "wheel"}));
    EXPECT_EQ(m->payLines, (std::vector<Ids>{{1, 1, 1}, {0, 0, 0}, {2, 2, 2}}));
    // cherry x3 with its three wild variants, then bell bell any with one
    ASSERT_EQ(m->payTableFull.size(), 6u);
    // Lines are filled up to five places with -1, the same value that stands for any symbol, so a
    // three-reel machine ends in two of them.
    EXPECT_EQ(m->payTableFull[1].line, (Ids{0, 0, 2, -1, -1}));
    EXPECT_EQ(m->payTableFull[5].line, (Ids{1, 2, -1, -1, -1}));
    // Maps each full row back to the pay row it came from. The first symbol stays put here: cherry
    // x3 has two places a wild can take, so 2 * 2 = 4 rows, and bell bell has one, so 2 rows, 6 in
    // all.
    EXPECT_EQ(m->payTableFullSource, (Ids{0, 0, 0, 0, 1, 1}));
    EXPECT_EQ(m->defLineBet, 2);
}

TEST(MachineFile, EveryShippedMachineLoads) {
    int machines = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(TARVO_SOURCE_DIR) + "/assets/machines")) {
        if (entry.path().extension() != ".json") continue;
        std::string error;
        // A failure does not stop the loop, so all broken machines are listed in one run, each
        // with its own error text.
        EXPECT_TRUE(MachineFile::Load(entry.path().stem().string(), &error)) << error;
        ++machines;
    }
    // Keeps an empty machines folder from passing as success.
    EXPECT_GE(machines, 1);
}

TEST(MachineFile, BadFilesNameTheFileAndThePlace) {
    struct Case {
        const char* name;
        // Changes one thing in an otherwise valid machine, so the message can only be about that
        // change.
        std::function<void(Json&)> edit;
        const char* message;  // after "machines/t.json: "
    };
    const Case cases[] = {
        {"a typo", [](Json& j) { j["payTabel"] = Json::array(); }, "unknown field 'payTabel'"},
        {"an id out of range", [](Json& j) { j["reels"][1]["symbOrder"][2] = 9; },
         "reels[1].symbOrder[2]: id 9 is out of range (4 symbols)"},
        {"a negative strip id", [](Json& j) { j["reels"][0]["symbOrder"][0] = -1; },
         "reels[0].symbOrder[0]: id -1 is out of range"},
        {"an unknown name", [](Json& j) { j["payTable"][0]["line"][1] = "bel"; },
         "payTable[0].line[1]: no symbol 'bel'"},
        {"an empty strip", [](Json& j) { j["reels"][0]["symbOrder"] = Json::array(); },
         "reels[0].symbOrder: the strip is empty"},
        {"a row without a line", [](Json& j) { j["payTable"][1].erase("line"); },
         "payTable[1]: a row without a line"},
        {"an empty line", [](Json& j) { j["payTable"][1]["line"] = Json::array(); },
         "payTable[1].line: a row without a line"},
        {"a symbol past the reels",
         [](Json& j) {
             // Four symbols on a machine with reels 0 to 2: the entry at index 3 has no reel to
             // match.
             j["payTable"][0]["line"] = {0, 0, 0, 1};
         },
         "payTable[0].line[3]: the machine has no reel 3"},
        {"a negative pay", [](Json& j) { j["payTable"][0]["pay"] = -5; },
         "payTable[0].pay: must not be negative"},
        {"half a coin", [](Json& j) { j["payTable"][0]["pay"] = 1.5; },
         "payTable[0].pay: expected a whole number"},
        {"a line off the window", [](Json& j) { j["payLines"][1][2] = 3; },
         "payLines[1][2]: row 3 is outside the reel's 3 rows"},
        {"a short line",
         [](Json& j) {
             j["payLines"][0] = {1, 1};
         },
         "payLines[0]: expected one row per reel (3)"},
        {"no such lines", [](Json& j) { j["payLines"] = "some ways"; }, "payLines: expected a list of lines"},
        {"a wild that is no symbol", [](Json& j) { j["wild_id"] = 7; }, "wild_id: id 7 is out of range"},
        {"six reels",
         [](Json& j) {
             // Three copies on top of the fixture's three reels make six, one over the limit.
             for (int i = 0; i < 3; ++i) j["reels"].push_back(j["reels"][0]);
         },
         "reels: a machine has 1 to 5 reels"},
        {"no rows", [](Json& j) { j["reels"][2]["rows"] = 0; },
         "reels[2].rows: a reel shows 1 to 20 rows, got 0"},
        {"a start past the strip", [](Json& j) { j["reels"][1]["startStop"] = 99; },
         "reels[1].startStop: a strip position from 0 to"},
        {"a negative start", [](Json& j) { j["reels"][0]["startStop"] = -1; },
         "reels[0].startStop: a strip position from 0 to"},
        {"an empty list of lines", [](Json& j) { j["payLines"] = Json::array(); },
         "payLines: a machine needs at least one line"},
        {"two names alike", [](Json& j) { j["slotIcons"][1]["name"] = "cherry"; },
         "slotIcons[1]: a second symbol named 'cherry'"},
        {"no symbols", [](Json& j) { j["slotIcons"] = Json::array(); },
         "slotIcons: a machine needs at least one symbol"},
        {"no lines at all", [](Json& j) { j.erase("payLines"); }, "missing 'payLines'"},
        {"a scatter row for no scatters", [](Json& j) { j["scatterPayTable"][0]["scattersCount"] = 0; },
         "scatterPayTable[0].scattersCount: a scatter row pays for 1 or more scatters"},
        {"a bad increase type", [](Json& j) { j["jackPotIncType"] = "Double"; },
         "jackPotIncType: expected \"Const\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Json j = Tiny();
        c.edit(j);
        std::string error;
        LogCapture log;
        EXPECT_FALSE(MachineFile::Parse(j.dump(), "machines/t.json", "t", &error));
        // rfind with position 0 matches only at the very start, so this is a prefix test. The
        // expected texts may therefore stop before the end of the message, as the one for the id
        // -1 does.
        EXPECT_EQ(error.rfind(std::string("machines/t.json: ") + c.message, 0), 0u) << error;
        // The message handed back must also be in the log, word for word, so the capture has to
        // exist before Parse runs.
        EXPECT_TRUE(log.Contains(error));
    }
    std::string error;
    EXPECT_FALSE(MachineFile::Parse("{ \"slotIcons\": [", "machines/t.json", "t", &error));
    // Only the start of the message is looked for, because no field has been reached when the text
    // itself does not parse.
    EXPECT_NE(error.find("machines/t.json: broken JSON"), std::string::npos);
    // A name that leads to another folder gets the same answer as an unknown one: not found.
    for (const char* name : {"nope", "../scenes/lobby", ""}) {
        EXPECT_FALSE(MachineFile::Load(name, &error));
        EXPECT_NE(error.find(": not found"), std::string::npos) << name;
    }
}

TEST(MachineFile, OtherNegativeEntriesReadAsAnyAndSettingsAreClamped) {
    Json j = Tiny();
    // Negative entries other than -1 load as any with a log line, while in a reel strip a negative
    // id rejects the file.
    j["payTable"][0]["line"][1] = -3;
    // Words, numbers and symbol names can be mixed in one line: "any" and -1 both load as -1, and
    // "bell" as its id, 1.
    j["payTable"].push_back({{"line", {"any", -1, "bell"}}, {"pay", 1}});
    j["defLineBet"] = 0;
    j["useMiniJacPot"] = true;
    j["useMaxiJacPot"] = true;
    // The counts have to rise from mini to maxi to mega. With 5, 3 and 2 the maxi count is lifted
    // to 6, one above mini, and mega to 7, one above the corrected maxi.
    j["miniJackPotCount"] = 5;
    j["maxiJackPotCount"] = 3;
    j["megaJackPotCount"] = 2;
    j["jp_symbol_id"] = "most";
    j["jackPotIncType"] = "Percent";
    // A multiplier of 0 is raised to 1, as is the line bet of 0 above.
    j["scatterPayTable"][0]["payMult"] = 0;
    LogCapture log;
    std::string error;
    const auto m = MachineFile::Parse(j.dump(), "machines/t.json", "t", &error);
    ASSERT_TRUE(m) << error;
    EXPECT_TRUE(log.Contains("machines/t.json: payTable[0].line[1]: -3 read as any"));
    EXPECT_EQ(m->payTable[0].line, (Ids{0, -1, 0, -1, -1}));
    EXPECT_EQ(m->payTable[2].line, (Ids{-1, -1, 1, -1, -1}));
    EXPECT_EQ(m->defLineBet, 1);
    EXPECT_EQ(m->maxiJackPotCount, 6);
    EXPECT_EQ(m->megaJackPotCount, 7);
    EXPECT_EQ(m->jp_symbol_id, -1);
    EXPECT_EQ(m->jackPotIncType, JackPotIncType::Percent);
    EXPECT_EQ(m->scatterPayTable[0].payMult, 1);

    // Starts again from the unedited fixture, so none of the corrections above affect the ways
    // machine.
    j = Tiny();
    j["payLines"] = "all ways";
    j["reels"][1]["rows"] = 2;
    const auto ways = MachineFile::Parse(j.dump(), "machines/t.json", "t", &error);
    ASSERT_TRUE(ways) << error;
    // One line for each choice of a row per reel: with rows 3, 2 and 3 that is 3 * 2 * 3 = 18.
    // Rows count from 0, so the last line is {2, 1, 2}, the middle reel ending at row 1.
    ASSERT_EQ(ways->payLines.size(), 18u);
    EXPECT_EQ(ways->payLines[0], (Ids{0, 0, 0}));
    EXPECT_EQ(ways->payLines[17], (Ids{2, 1, 2}));
}

}  // namespace
}  // namespace Tarvo
