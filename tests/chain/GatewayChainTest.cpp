// Over the development gateway and a local ganache node (started by the chain_peers fixture): the game's own
// signing, judged by a real EVM node and by ethers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "PeerRun.h"
#include "platform/crypto/BigInteger.h"
#include "wallet/gateway/ERC1155.h"
#include "wallet/gateway/ERC20.h"
#include "wallet/gateway/EVM.h"
#include "wallet/gateway/Web3PrivateKey.h"

namespace Tarvo {
namespace {

// The test accounts are settings of the tests (never of the game), read from the same file the node's
// funding comes from.
nlohmann::json Accounts() {
    std::ifstream in(std::string(TARVO_SOURCE_DIR) + "/tests/chain/accounts.json");
    return nlohmann::json::parse(in);
}

// TARVO_GATEWAY_URL wins over the fixture's port file and is used whole, so it must already carry
// the path; "/evm" is added only to the address built from the port. Empty when neither is there,
// which SetUp turns into a failure.
std::string GatewayUrl() {
    if (const char* url = std::getenv("TARVO_GATEWAY_URL")) return url;
    const std::string port = PeerFileLine("chain", "gateway.port");
    return port.empty() ? "" : "http://127.0.0.1:" + port + "/evm";
}

// Turns a timeout or a failed request into an exception, so calls can be nested inside expressions
// and the test still fails with the reason.
template <class T>
T Await(Task<T> task) {
    if (!Wait(task, 30)) throw std::runtime_error("gateway request did not end");
    if (task.Failed()) throw std::runtime_error("gateway request failed: " + task.Error());
    return task.Result();
}

// A request can succeed and still carry no text; that ends the test here instead of an empty
// optional being read.
std::string Present(const EVM::Text& text) {
    if (!text) throw std::runtime_error("the gateway gave no answer");
    return *text;
}

}  // namespace

class GatewayChain : public ::testing::Test {
protected:
    void SetUp() override {
        auto url = GatewayUrl();
        ASSERT_FALSE(url.empty())
            << "no gateway: run through ctest (fixture chain_peers) or set TARVO_GATEWAY_URL";
        // The host is static state shared by every EVM call, so it has to be set before the first
        // one.
        EVM::host = url;
        auto accounts = Accounts();
        fundedKey = accounts["fundedKey"];
        unfundedKey = accounts["unfundedKey"];
        receiver = accounts["receiver"];
    }

    BigInteger Balance(const std::string& account) {
        return ParseDecimalBigInteger(Present(Await(EVM::BalanceOf(chain, network, account))));
    }

    // The game's payment, step by step: the gateway builds, the game signs, the gateway broadcasts.
    std::string Pay(const std::string& key, const std::string& amount, const std::string& gasPrice,
                    const std::string& chainId) {
        auto account = Web3PrivateKey::Address(key);
        auto hash = Present(
            Await(EVM::CreateTransaction(chain, network, account, receiver, amount, "", gasPrice, "21000")));
        // 66 characters are "0x" plus the 64 hex digits of a 32-byte hash.
        EXPECT_EQ(hash.size(), 66u);
        auto signature = Web3PrivateKey::SignTransaction(key, hash, chainId);
        // The fields repeat those given to CreateTransaction: the signature covers the hash built
        // from them, so a changed amount or gas price would no longer match it. The answer is a
        // transaction hash, or the node's text when it refuses.
        return Present(Await(EVM::BroadcastTransaction(chain, network, account, receiver, amount, "",
                                                       signature, gasPrice, "21000")));
    }

    const std::string chain = "ethereum", network = "mainnet";
    std::string fundedKey, unfundedKey, receiver;
};

TEST_F(GatewayChain, ATransferSignedHereLandsWithExactBalances) {
    auto account = Web3PrivateKey::Address(fundedKey);
    auto chainId = Present(Await(EVM::ChainId(chain, network)));
    EXPECT_EQ(chainId, "1337");
    auto gasPrice = Present(Await(EVM::GasPrice(chain, network)));
    auto nonce = ParseDecimalBigInteger(Present(Await(EVM::Nonce(chain, network, account))));
    auto block = Await(EVM::BlockNumber(chain, network));
    // Read before paying, because the checks below compare differences and not fixed balances.
    auto senderBefore = Balance(account), receiverBefore = Balance(receiver);
    EXPECT_GT(senderBefore, 0);

    // In wei, about 1.2345 ether. The final 1 would be lost if the amount passed through a double
    // anywhere.
    const std::string amount = "1234500000000000001";
    auto answer = Pay(fundedKey, amount, gasPrice, chainId);
    ASSERT_EQ(answer.size(), 66u) << answer;
    ASSERT_EQ(answer.substr(0, 2), "0x") << answer;

    EXPECT_EQ(Present(Await(EVM::TxStatus(chain, network, answer))), "success");
    EXPECT_EQ(Balance(receiver), receiverBefore + ParseDecimalBigInteger(amount));
    // A plain transfer without data uses exactly 21000 gas, so the sender loses the amount plus
    // 21000 times the gas price, to the wei.
    EXPECT_EQ(Balance(account),
              senderBefore - ParseDecimalBigInteger(amount) - 21000 * ParseDecimalBigInteger(gasPrice));
    EXPECT_EQ(ParseDecimalBigInteger(Present(Await(EVM::Nonce(chain, network, account)))), nonce + 1);
    EXPECT_GT(Await(EVM::BlockNumber(chain, network)), block);
}

TEST_F(GatewayChain, AMessageSignedHereVerifiesToTheKeysAddress) {
    auto address = Web3PrivateKey::Address(fundedKey);
    // The last message holds UTF-8 bytes and characters with a meaning in form encoding; encoding
    // it twice or not at all would change the text and so the recovered address.
    for (const char* message : {"1700000060", "hello", "caf\xc3\xa9 & a+b=c %20"}) {
        auto signature = Web3PrivateKey::Sign(fundedKey, message);
        EXPECT_EQ(Present(Await(EVM::Verify(message, signature))), address) << message;
    }
}

TEST_F(GatewayChain, AnUnfundedTransferComesBackWithTheNodesInsufficientFundsText) {
    auto chainId = Present(Await(EVM::ChainId(chain, network)));
    auto gasPrice = Present(Await(EVM::GasPrice(chain, network)));
    EXPECT_EQ(Balance(Web3PrivateKey::Address(unfundedKey)), 0);
    // Building and signing need no funds, so Pay gets through both; the refusal arrives as the
    // broadcast's answer, not as a failed task.
    auto answer = Pay(unfundedKey, "1000", gasPrice, chainId);
    EXPECT_NE(answer.find("insufficient funds"), std::string::npos) << answer;
}

TEST_F(GatewayChain, OurContractDescriptionsEncodeCallsInEthers) {
    auto transfer = Present(Await(
        EVM::CreateContractData(ERC20::abi, "transfer", nlohmann::json::array({receiver, "5"}).dump())));
    // transfer(address,uint256): selector, then the address and the amount as 32-byte words
    std::string lower = receiver.substr(2);
    // Encoded call data is lowercase hex, while an address may be written in mixed case.
    for (auto& c : lower) c = static_cast<char>(std::tolower(c));
    // The address has 40 digits, so 24 zeros fill its word to 64; the amount 5 takes 63 zeros and
    // one digit.
    EXPECT_EQ(transfer, "0xa9059cbb" + std::string(24, '0') + lower + std::string(63, '0') + "5");
    auto mint = Present(Await(
        EVM::CreateContractData(ERC1155::abi, "ownerMint", nlohmann::json::array({receiver, "1"}).dump())));
    // "0x", 8 selector digits and two 64-digit words make 138 characters; only the length is
    // checked here.
    EXPECT_EQ(mint.size(), 2u + 8 + 128);
}

}  // namespace Tarvo
