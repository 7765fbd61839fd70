#pragma once
#include <sstream>
#include <string>
#include <vector>

#include "platform/system/ProcessLauncher.h"

namespace Tarvo {

// How a run of the game's program ended: its exit code (-1 when it did not exit) and both of its streams.
struct ProgramRun {
    int exitCode;
    std::string output;
};

// Runs the game with the arguments (split at blanks), without a display or a save file from the
// environment.
inline ProgramRun RunTarvo(const std::string& args) {
    std::vector<std::string> argv = {"env", "-u",          "DISPLAY",   "-u", "WAYLAND_DISPLAY",
                                     "-u",  "TARVO_PREFS", TARVO_BINARY};
    std::istringstream words(args);
    for (std::string w; words >> w;) argv.push_back(w);
    ProcessResult p = SystemProcessLauncher().Run({argv, 300});
    return {p.status == ProcessResult::Status::Exited ? p.exitCode : -1, p.out + p.err + p.error};
}

}  // namespace Tarvo
