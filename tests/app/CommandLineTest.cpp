#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdio>
#include <string>

namespace Tarvo {
namespace {

struct ProgramRun {
    int exitCode;
    std::string output;
};

ProgramRun RunTarvo(const std::string& args) {
    std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY -u TARVO_PREFS " + std::string(TARVO_BINARY) + " " +
                      args + " 2>&1";
    ProgramRun r{-1, ""};
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[512];
    while (std::fgets(buf, sizeof buf, p)) r.output += buf;
    int status = pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

TEST(CommandLine, RunsHeadlessWithoutADisplayAndRefusesBadOptions) {
    struct Case {
        const char* args;
        int exitCode;
        const char* says;
    };
    const Case cases[] = {
        {"--headless --frames 100", 0, ""},
        {"--help", 0, "--headless"},
        {"--frames", 2, "--frames needs a value"},
        {"--frames 0", 2, "at least 1"},
        {"--frames ten", 2, "not 'ten'"},
        {"--colour red", 2, "unknown option '--colour'"},
        {"--headless --frames 2 --scene no_such_scene", 1, "scenes/no_such_scene.json: not found"},
    };
    for (const auto& c : cases) {
        ProgramRun r = RunTarvo(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args << "\n" << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << c.args << "\n" << r.output;
    }
}

}  // namespace
}  // namespace Tarvo
