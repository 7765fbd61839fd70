/*
 * Builds GatewaySettings components from scene JSON and checks what they write into the static
 * fields of EVM and Web3Wallet. Those fields outlive the game object, so the test copies them
 * first and puts them back at the end.
 */
#include <gtest/gtest.h>

#include "platform/engine/HeadlessGame.h"
#include "wallet/gateway/GatewaySettings.h"

namespace Tarvo {
namespace {

TEST(GatewaySettings, SceneDataSetsTheClientAndClampsLimits) {
    HeadlessGame game;
    auto saved = std::make_tuple(EVM::host, Web3Wallet::url, EVM::connectTimeoutMs, EVM::timeoutMs,
                                 EVM::maxReplyBytes);
    ObjectBuilder::BuildObject(Json::parse(R"({"name": "Settings", "components": [{"type": "GatewaySettings",
        "fields": {"host": "https://gateway.example/evm", "walletUrl": "https://wallet.example/",
                   "timeoutMs": 0, "connectTimeoutMs": 2500}}]})"),
                               "test", nullptr);
    EXPECT_EQ(EVM::host, "https://gateway.example/evm");
    EXPECT_EQ(Web3Wallet::url, "https://wallet.example/");
    EXPECT_EQ(EVM::connectTimeoutMs, 2500);
    EXPECT_EQ(EVM::timeoutMs, 1) << "a zero limit is raised so it cannot mean 'forever'";
    // Plain http:// to another machine is not used: requests then fail instead of travelling in the open.
    ObjectBuilder::BuildObject(Json::parse(R"({"name": "Settings", "components": [{"type": "GatewaySettings",
        "fields": {"host": "http://gateway.example/evm", "walletUrl": "http://127.0.0.1:8601/"}}]})"),
                               "test", nullptr);
    EXPECT_EQ(EVM::host, "");
    EXPECT_EQ(Web3Wallet::url, "http://127.0.0.1:8601/");
    // The names must stand in the same order as in the make_tuple call above.
    std::tie(EVM::host, Web3Wallet::url, EVM::connectTimeoutMs, EVM::timeoutMs, EVM::maxReplyBytes) = saved;
}

}  // namespace
}  // namespace Tarvo
