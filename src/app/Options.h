#pragma once
#include <cstdint>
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
    int spins = 0;               // > 0: the headless player plays this many spins, then prints its totals
    int lines = 0, lineBet = 0;  // with spins: the bet the headless player sets (0: the panel's own)
    int coins = 0;               // with spins: the balance the headless player starts from (0: the account's)
    std::optional<std::uint64_t> seed;  // the game's random numbers; none: a fresh draw
    bool help = false;

    // Parses argv; nullopt with `error` set on a bad command line.
    static std::optional<Options> Parse(const std::vector<std::string>& args, std::string& error);
    static const char* Usage();
};

}  // namespace Tarvo
