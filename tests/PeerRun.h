#pragma once
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace Tarvo {

// The folder of this test run's peers under BUILD_DIR/KIND ("chain", "browser"). A run is the process that
// started this test (ctest), by PID and start time, named as tests/peer-tools.sh names it; TARVO_PEER_RUN
// picks one by hand.
inline std::string PeerRunDir(const std::string& kind) {
    std::string id;
    if (const char* named = std::getenv("TARVO_PEER_RUN"); named && *named) {
        id = named;
    } else {
        const pid_t parent = ::getppid();
        std::ifstream in("/proc/" + std::to_string(parent) + "/stat");
        const std::string stat{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const auto close = stat.rfind(") ");
        std::istringstream fields(close == std::string::npos ? std::string() : stat.substr(close + 2));
        std::string startTime;
        for (int i = 0; i < 20; ++i) fields >> startTime;  // field 22; the state, field 3, comes first here
        id = std::to_string(parent) + "-" + startTime;
    }
    return std::string(TARVO_BUILD_DIR) + "/" + kind + "/run-" + id;
}

// The first line of a file this run's peers wrote ("gateway.port"); empty when there is none.
inline std::string PeerFileLine(const std::string& kind, const std::string& file) {
    std::ifstream in(PeerRunDir(kind) + "/" + file);
    std::string line;
    std::getline(in, line);
    return line;
}

}  // namespace Tarvo
