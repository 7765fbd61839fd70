// Asset files a designer (or someone else) got wrong on purpose: the game and tarvo-stats say what is wrong
// and where, and never abort.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "platform/system/ProcessLauncher.h"

namespace Tarvo {
namespace {

namespace fs = std::filesystem;

// How one child process ended. `status` is kept beside `exitCode` so that the test can tell a
// program that exited by itself from one that aborted.
struct HostileRun {
    ProcessResult::Status status;
    int exitCode;
    std::string output;
};

// Joins the output, the error stream and the launcher's own error, so a case need not know which
// of them carries the message.
HostileRun RunHostile(std::vector<std::string> argv) {
    ProcessResult p = SystemProcessLauncher().Run({std::move(argv), 300});
    return {p.status, p.exitCode, p.out + p.err + p.error};
}

// NestedBrackets(3, "{}") gives [[[{}]]]. The brackets balance, so the depth is the only thing to
// refuse.
std::string NestedBrackets(int depth, const std::string& inner) {
    return std::string(static_cast<std::size_t>(depth), '[') + inner +
           std::string(static_cast<std::size_t>(depth), ']');
}

// A file that cannot be opened gives an empty string, not an error; for the machine, the ASSERT on
// the pay pattern notices that.
std::string ReadAsset(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Gives each test an asset folder of its own, with the three subfolders the cases write to.
class HostileFiles : public ::testing::Test {
protected:
    fs::path root;
    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's files.
        root = fs::temp_directory_path() / ("tarvo-hostile-" + std::to_string(::getpid()));
        for (const char* d : {"scenes", "templates", "machines"}) fs::create_directories(root / d);
    }
    void TearDown() override { fs::remove_all(root); }
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // a program starts. It creates no folders: `rel` must lie in one that SetUp made.
    void Write(const std::string& rel, const std::string& text) { std::ofstream(root / rel) << text; }

    // The game's own files come after ours: a scene, template or machine written here wins.
    HostileRun Game(const std::string& scene) {
        // The display variables and TARVO_PREFS are removed so that the run does not depend on the
        // desktop or preferences of whoever starts the test.
        return RunHostile({"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "TARVO_PREFS",
                           "TARVO_ASSETS=" + root.string(), TARVO_BINARY, "--headless", "--frames", "3",
                           "--scene", scene});
    }
    // The tool is given the machine's path and no asset variable. Cases with a scene or template
    // put them in the folders beside machines/.
    HostileRun Stats(const std::string& machine) {
        return RunHostile({std::string(TARVO_BUILD_DIR) + "/tarvo-stats", (root / machine).string()});
    }
};

TEST_F(HostileFiles, OutOfRangeNumbersAndDeepNestingGiveTheLoadersMessage) {
    // Starting from the shipped machine leaves the replaced pay as the only thing wrong with the
    // file.
    const std::string machine = ReadAsset(fs::path(TARVO_SOURCE_DIR) / "assets/machines/lucky_sevens.json");
    // the first row's pay, whatever the machine pays
    const std::regex pay(R"("pay": *[0-9]+)");
    // Without a match regex_replace would return the text unchanged, and the cases would run on a
    // valid machine.
    ASSERT_TRUE(std::regex_search(machine, pay));
    // Only the first match is replaced, which is why the expected messages point at
    // payTable[0].pay.
    auto machineWith = [&](const std::string& value) {
        return std::regex_replace(machine, pay, "\"pay\": " + value, std::regex_constants::format_first_only);
    };
    // a valid machine whose bonus game is played by a hostile template
    std::string withBonus = ReadAsset(fs::path(TARVO_SOURCE_DIR) / "tests/slot/maths/fixtures/tiny.json");
    // Goes in right after the opening brace, as the first key of the machine; the comma at its end
    // joins it to the keys that follow. The template name "Bad" leads to templates/Bad.json, which
    // the cases supply.
    withBonus.insert(withBonus.find('{') + 1,
                     R"("bonusGames": {"Wheel": {"game": "wheel", "template": "Bad"}},)");

    // `files` pairs a path under `root` with its text. `says` is only a fragment of the message,
    // so a case can stop before a part it does not want to fix, such as the column of the level
    // that was too deep.
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> files;
        bool tool;  // tarvo-stats on machines/m.json, else the game in scene "s"
        std::string says;
    };
    // An unfinished scene: the case that uses it adds the fields object and closes the brackets
    // still open.
    const std::string canvas = R"({"objects": [{"name": "A", "components": [{"type": "Canvas", "fields": )";
    // The numbers fail at different stages. 1e400 is too big even for a double, so the message
    // quotes it as written, with its place in the file: 43 characters stand before it in the first
    // scene, hence column 44. 1e39 fits a double but not a float, and 1e30 fits a float but not a
    // 32-bit int, so those are refused at the field and printed as 1e+39 and 1e+30. The template
    // that copies itself is barely nested as text; the limit of 64 on objects stops it, not the
    // 100 levels of the reader.
    const std::vector<Case> cases = {
        {"a scene: 1e400",
         {{"scenes/s.json", R"({"objects": [{"name": "A", "position": [0, 1e400, 0]}]})"}},
         false,
         "scenes/s.json: number out of range '1e400' at objects[0].position[1] (line 1, column 44)"},
        {"a scene: -1e400",
         {{"scenes/s.json", R"({"objects": [{"name": "A", "scale": [-1e400, 1, 1]}]})"}},
         false,
         "scenes/s.json: number out of range '-1e400' at objects[0].scale[0]"},
        {"a scene: 1e30 into a whole number",
         {{"scenes/s.json", canvas + R"({"sortingOrder": 1e30}}]}]})"}},
         false,
         "scenes/s.json: A.components[0].Canvas.sortingOrder: number out of range (-2147483648 to "
         "2147483647): 1e+30"},
        {"a scene: 1e39 into a float",
         {{"scenes/s.json", R"({"objects": [{"name": "A", "position": [1e39, 0]}]})"}},
         false,
         "scenes/s.json: A.position: number out of range: 1e+39"},
        {"a scene nested 20 000 deep",
         {{"scenes/s.json", R"({"objects": )" + NestedBrackets(20000, "") + "}"}},
         false,
         "scenes/s.json: nested deeper than 100 levels (line 1, column "},
        {"a template: 1e400",
         {{"scenes/s.json", R"({"objects": [{"template": "Bad"}]})"},
          {"templates/Bad.json", R"({"name": "B", "position": [1e400, 0]})"}},
         false,
         "templates/Bad.json: number out of range '1e400' at position[0]"},
        {"a template: 1e30 into a whole number",
         {{"scenes/s.json", R"({"objects": [{"template": "Bad"}]})"},
          {"templates/Bad.json",
           R"({"name": "B", "components": [{"type": "Canvas", "fields": {"sortingOrder": -1e30}}]})"}},
         false,
         "templates/Bad.json: B.components[0].Canvas.sortingOrder: number out of range"},
        {"a template nested 20 000 deep",
         {{"scenes/s.json", R"({"objects": [{"template": "Bad"}]})"},
          {"templates/Bad.json", R"({"name": "B", "children": )" + NestedBrackets(20000, "") + "}"}},
         false,
         "templates/Bad.json: nested deeper than 100 levels"},
        {"a template that copies itself",
         {{"scenes/s.json", R"({"objects": [{"template": "Bad"}]})"},
          {"templates/Bad.json", R"({"name": "B", "template": "Bad"})"}},
         false,
         "objects nested deeper than 64 levels"},
        {"a machine: 1e400",
         {{"machines/lucky_sevens.json", machineWith("1e400")}},
         false,
         "machines/lucky_sevens.json: number out of range '1e400' at payTable[0].pay"},
        {"a machine: 1e30 into a whole number",
         {{"machines/lucky_sevens.json", machineWith("1e30")}},
         false,
         "machines/lucky_sevens.json: payTable[0].pay: number out of range (-2147483648 to 2147483647): "
         "1e+30"},
        {"a machine nested 20 000 deep",
         {{"machines/lucky_sevens.json", R"({"about": )" + NestedBrackets(20000, "") + "}"}},
         false,
         "machines/lucky_sevens.json: nested deeper than 100 levels"},
        {"the tool: a machine with 1e400",
         {{"machines/m.json", machineWith("1e400")}},
         true,
         "tarvo-stats: " + (root / "machines/m.json").string() +
             ": number out of range '1e400' at payTable[0].pay"},
        {"the tool: a machine with -1e400",
         {{"machines/m.json", machineWith("-1e400")}},
         true,
         "number out of range '-1e400' at payTable[0].pay"},
        {"the tool: a machine with 1e30",
         {{"machines/m.json", machineWith("1e30")}},
         true,
         "payTable[0].pay: number out of range (-2147483648 to 2147483647): 1e+30"},
        {"the tool: a machine nested 20 000 deep",
         {{"machines/m.json", R"({"about": )" + NestedBrackets(20000, "") + "}"}},
         true,
         "machines/m.json: nested deeper than 100 levels"},
        {"the tool: a machine's scene with 1e30 into a whole number",
         {{"machines/m.json", machine},
          {"scenes/m.json",
           R"({"objects": [{"name": "Slot", "components": [{"type": "SlotController", "fields": {"machineFile": "m"}},)"
           R"( {"type": "SlotPlayer", "fields": {"levelUpReward": 1e30}}]}]})"}},
         true,
         "scenes/m.json: levelUpReward: 1e+30 does not fit the field (-2147483648 to 2147483647, whole "
         "numbers)"},
        {"the tool: a machine's scene nested 20 000 deep",
         {{"machines/m.json", machine},
          {"scenes/m.json", R"({"objects": )" + NestedBrackets(20000, "") + "}"}},
         true,
         "scenes/m.json: nested deeper than 100 levels"},
        {"the tool: a bonus template with 1e400",
         {{"machines/m.json", withBonus},
          {"templates/Bad.json", R"({"components": [{"type": "Sector", "fields": {"coins": 1e400}}]})"}},
         true,
         "templates/Bad.json: number out of range '1e400' at components[0].fields.coins"},
        {"the tool: a bonus template nested 20 000 deep",
         {{"machines/m.json", withBonus},
          {"templates/Bad.json", R"({"children": )" + NestedBrackets(20000, "{}") + "}"}},
         true,
         "templates/Bad.json: nested deeper than 100 levels"},
    };
    // Skips the whole test, the game's cases included, since one table serves both programs.
    if (!fs::exists(fs::path(TARVO_BUILD_DIR) / "tarvo-stats")) GTEST_SKIP() << "tarvo-stats is not built";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, or a file from an earlier one, such as a bad lucky_sevens
        // machine, would still win over the game's own.
        for (const char* d : {"scenes", "templates", "machines"}) {
            fs::remove_all(root / d);
            fs::create_directories(root / d);
        }
        for (const auto& [rel, text] : c.files) Write(rel, text);
        // the shipped lucky_sevens scene loads a machine written here
        const bool machineCase = c.files[0].first.starts_with("machines/lucky_sevens");
        // The tool reads machines/m.json in all its cases; the game loads the scene "s" unless the
        // bad file is a machine.
        const HostileRun r = c.tool ? Stats("machines/m.json") : Game(machineCase ? "lucky_sevens" : "s");
        // A crash, for instance from recursion 20 000 levels deep, shows here. ASSERT ends the
        // test, as the exit code and message mean little after that.
        ASSERT_EQ(r.status, ProcessResult::Status::Exited) << "an abort, not a message:\n" << r.output;
        // When the game itself meets a bad machine only the message is checked, not the exit code.
        if (c.tool || !machineCase) {
            EXPECT_EQ(r.exitCode, 1) << "a machine or scene that cannot be read ends the run";
        }
        EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output.substr(0, 3000);
    }
}

}  // namespace
}  // namespace Tarvo
