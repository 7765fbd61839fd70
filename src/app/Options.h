#pragma once
#include <optional>
#include <string>
#include <vector>

namespace Tarvo {

// What the command line of `tarvo` asks for.
struct Options {
    bool headless = false;
    int frames = 0;     // 0: until the player quits
    std::string scene;  // empty: build index 0, the lobby
    std::string screenshot;
    std::string prefsPath;
    std::string logPath;
    bool help = false;

    // Parses argv; nullopt with `error` set on a bad command line.
    static std::optional<Options> Parse(const std::vector<std::string>& args, std::string& error);
    static const char* Usage();
};

}  // namespace Tarvo
