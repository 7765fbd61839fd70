/*
 * Runs the program once for each row of a table and compares its exit code and output with the
 * row. Good options must end with 0, and refused ones with 2 and a message that names the option.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/ProgramRun.h"

namespace Tarvo {
namespace {

TEST(CommandLine, RunsHeadlessWithoutADisplayAndRefusesBadOptions) {
    struct Case {
        const char* args;
        int exitCode;
        const char* says;
    };
    // A row looks for one string, so --help has two rows. In the --log row the next option must
    // not be swallowed as the missing value.
    const Case cases[] = {
        {"--headless --frames 100", 0, ""},
        {"--help", 0, "--headless"},
        {"--frames", 2, "--frames needs a value"},
        {"--help", 0, "--screenshot"},
        {"--frames 0", 2, "at least 1"},
        {"--frames ten", 2, "not 'ten'"},
        {"--colour red", 2, "unknown option '--colour'"},
        {"--headless --frames 2 --log --scene gallery", 2, "--log needs a value"},
        {"--spins 3 --scene lobby", 2, "needs --headless and --scene"},
        {"--headless --spins 3", 2, "needs --headless and --scene"},
        {"--headless --scene lobby --spins 0", 2, "--spins needs a whole number of at least 1, not '0'"},
        {"--headless --frames 2 --seed -4", 2, "--seed needs a whole number of at least 0, not '-4'"},
        {"--headless --frames 2 --line-bet 3", 2,
         "--lines, --line-bet and --coins set up the headless player"},
        {"--headless --scene gem_cavern --spins 2 --lines 0", 2,
         "--lines needs a whole number of at least 1"},
    };
    // EXPECT lets the remaining rows run after a failure.
    for (const auto& c : cases) {
        ProgramRun r = RunTarvo(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args << "\n" << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << c.args << "\n" << r.output;
    }
}

}  // namespace
}  // namespace Tarvo
