#pragma once
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "PeerRun.h"

namespace Tarvo {

// The test accounts are settings of the tests (never of the game), read from the same file the node's
// funding comes from.
inline nlohmann::json ChainAccounts() {
    std::ifstream in(std::string(TARVO_SOURCE_DIR) + "/tests/chain/accounts.json");
    return nlohmann::json::parse(in);
}

// The port a peer of this run's chain_peers fixture took ("chain", "gateway" or "wallet"); 0 when it is not
// running.
inline int PeerPort(const std::string& peer) {
    std::istringstream in(PeerFileLine("chain", peer + ".port"));
    int port = 0;
    in >> port;
    return port;
}

inline std::string PeerUrl(const std::string& peer, const std::string& path = "") {
    const int port = PeerPort(peer);
    return port ? "http://127.0.0.1:" + std::to_string(port) + path : "";
}

}  // namespace Tarvo
