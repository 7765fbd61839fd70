/*
 * Drives the EVM and ERC20 gateway calls against the local fake server from the fixture, checking
 * both what is sent and how replies are read. Each call returns a task that Finish runs to its
 * end; the test then reads the recorded request, the task's result or its error. Replies have to
 * be queued before the call that consumes them, and a call with nothing queued receives "{}". The
 * host, time limit and reply size limit are static settings shared by the tests, so a test that
 * changes them has to put them back.
 */
#include "wallet/gateway/EVM.h"

#include <chrono>
#include <functional>

#include "platform/system/Log.h"
#include "wallet/gateway/ERC20.h"
#include "wallet/gateway/GatewayTestFixture.h"
#include "wallet/gateway/Web3PrivateKey.h"

namespace Tarvo {

using EVMTest = GatewayTest;

TEST_F(EVMTest, PostsEachRequestsFieldsInOrderToItsPath) {
    // The call is held as a function so that building the table sends nothing. Requests go out one
    // by one in the loop, which keeps their arrival order equal to the table order.
    struct Case {
        std::function<Task<EVM::Text>()> start;
        std::string path, body;
    };
    // Bodies are compared as whole strings, so field order matters as well as content. Arguments
    // left out still appear: rpc, multicall and contract are sent empty, while first and skip
    // become 500 and 0. A space is escaped as %20 rather than a plus sign, and "[]" becomes
    // %5B%5D. A negative skip of -1 passes through unchanged.
    const Case cases[] = {
        {[] { return EVM::BalanceOf("eth", "main", "0xA", "http://n"); }, "/evm/balanceOf",
         "chain=eth&network=main&account=0xA&rpc=http%3A%2F%2Fn"},
        {[] { return EVM::Verify("a b", "0xS"); }, "/evm/verify", "message=a%20b&signature=0xS"},
        {[] { return EVM::Call("c", "n", "0xC", "[{}]", "m", "[\"1\"]"); }, "/evm/call",
         "chain=c&network=n&contract=0xC&abi=%5B%7B%7D%5D&method=m&args=%5B%221%22%5D&rpc="},
        {[] { return EVM::MultiCall("c", "n", "0xC", "A", "m", "[]"); }, "/evm/multicall",
         "chain=c&network=n&contract=0xC&abi=A&method=m&args=%5B%5D&multicall=&rpc="},
        {[] { return EVM::TxStatus("c", "n", "0xT"); }, "/evm/txStatus",
         "chain=c&network=n&transaction=0xT&rpc="},
        {[] { return EVM::Nonce("c", "n", "0xA"); }, "/evm/nonce", "chain=c&network=n&account=0xA&rpc="},
        {[] { return EVM::CreateContractData("A", "m", "[]"); }, "/evm/createContractData",
         "abi=A&method=m&args=%5B%5D"},
        {[] { return EVM::AllErc721("c", "n", "0xA"); }, "/evm/all721",
         "chain=c&network=n&account=0xA&contract=&first=500&skip=0"},
        {[] { return EVM::AllErc1155("c", "n", "0xA", "0xC", 20, -1); }, "/evm/all1155",
         "chain=c&network=n&account=0xA&contract=0xC&first=20&skip=-1"},
        {[] { return EVM::Mint("c", "n", "0xA", "0xB", "Qm"); }, "/evm/createMintNFTTransaction",
         "chain=c&network=n&account=0xA&to=0xB&cid=Qm"},
        {[] { return EVM::GasPrice("c", "n"); }, "/evm/gasPrice", "chain=c&network=n&rpc="},
        {[] { return EVM::GasLimit("c", "n", "0xB", "5", "0xD"); }, "/evm/gasLimit",
         "chain=c&network=n&to=0xB&value=5&data=0xD&rpc="},
        {[] { return EVM::ChainId("c", "n"); }, "/evm/chainId", "chain=c&network=n&rpc="},
        {[] { return EVM::CreateTransaction("c", "n", "0xA", "0xB", "5", ""); }, "/evm/createTransaction",
         "chain=c&network=n&account=0xA&to=0xB&value=5&data=&gasPrice=&gasLimit=&rpc="},
        // data before value, and no cid
        {[] { return EVM::MintNFTTransaction("c", "n", "0xA", "0xB", "5", "Qm", "0xD", "0xS", "7", "9"); },
         "/evm/createMintNFTTransaction",
         "chain=c&network=n&account=0xA&to=0xB&data=0xD&value=5&signature=0xS&gasPrice=7&gasLimit=9&rpc="},
        {[] { return EVM::BroadcastTransaction("c", "n", "0xA", "0xB", "5", "0xD", "0xS", "7", "9"); },
         "/evm/broadcastTransaction",
         "chain=c&network=n&account=0xA&to=0xB&value=5&data=0xD&signature=0xS&gasPrice=7&gasLimit=9&rpc="},
    };
    // Index of the request in the server's record. It matches the case index because each task is
    // finished before the next one starts.
    std::size_t i = 0;
    for (const auto& c : cases) {
        EXPECT_TRUE(Finish(c.start()).Succeeded());
        auto got = server.WaitFor(i++);
        EXPECT_EQ(got.path, c.path);
        EXPECT_EQ(got.body, c.body) << c.path;
        EXPECT_EQ(got.method, "POST");
        EXPECT_EQ(got.contentType, "application/x-www-form-urlencoded");
    }
    // BlockNumber yields a number instead of optional text, so it does not fit the table's
    // function type. After the loop, i equals the number of cases and therefore points at this
    // next request; both checks read that same record.
    EXPECT_TRUE(Finish(EVM::BlockNumber("c", "n")).Succeeded());
    EXPECT_EQ(server.WaitFor(i).path, "/evm/blockNumber");
    EXPECT_EQ(server.WaitFor(i).body, "chain=c&network=n&rpc=");
}

TEST_F(EVMTest, TellsAnAbsentAnswerFromEmptyText) {
    // Each body is tried on the text call, the number call or both. A number of -1 skips
    // BlockNumber. A missing text together with a nonzero number skips BalanceOf, so 17 is only
    // read as a number, while "{}" and a null response go through both and give no text and 0.
    struct Case {
        std::string body;
        EVM::Text text;
        int number;
    };
    const Case cases[] = {
        {"{}", std::nullopt, 0},
        {R"({"response":null})", std::nullopt, 0},
        {R"({"response":""})", "", -1},
        {R"({"other":1,"response":"0x5"})", "0x5", -1},
        {R"({"response":17})", std::nullopt, 17},
    };
    for (const auto& c : cases) {
        // This tests whether the optional holds a value, not whether the text is empty, so the
        // case expecting "" still runs BalanceOf.
        if (c.text || c.number == 0) {
            server.Answer(c.body);
            auto task = Finish(EVM::BalanceOf("c", "n", "0xA"));
            ASSERT_TRUE(task.Succeeded()) << c.body << ": " << task.Error();
            EXPECT_EQ(task.Result(), c.text) << c.body;
        }
        if (c.number >= 0) {
            server.Answer(c.body);
            auto task = Finish(EVM::BlockNumber("c", "n"));
            ASSERT_TRUE(task.Succeeded()) << c.body << ": " << task.Error();
            EXPECT_EQ(task.Result(), c.number) << c.body;
        }
    }
}

TEST_F(EVMTest, ABadOrMissingReplyFailsTheTaskWithAMessage) {
    // A short limit keeps the silent case quick, and 1000 bytes is small enough for a modest body
    // to exceed. The fixture restores only the host, so the last two lines of this test set these
    // back.
    EVM::timeoutMs = 300;
    EVM::maxReplyBytes = 1000;
    struct Case {
        int status;
        std::string body;
        bool silent;
        std::string error;
    };
    // Each row stops at a different stage of reading a reply: no answer, too many bytes,
    // unparsable, wrong top-level type, wrong type of response. The oversized body is valid JSON
    // of 2015 bytes, so only its size can be the reason. A status of 500 with an empty body is
    // reported as not JSON.
    const Case cases[] = {
        {200, "<html>busy</html>", false, "not JSON"},
        {500, "", false, "not JSON"},
        {200, R"(["response"])", false, "not a JSON object"},
        {200, R"({"response":{"a":1}})", false, "not text"},
        {200, "{\"response\":\"" + std::string(2000, '1') + "\"}", false, "larger than 1000 bytes"},
        {200, "", true, "timed out"},
    };
    for (const auto& c : cases) {
        server.Enqueue({c.status, c.body, c.silent});
        auto task = Finish(EVM::ChainId("c", "n"));
        ASSERT_TRUE(task.Failed()) << c.error;
        EXPECT_NE(task.Error().find(c.error), std::string::npos) << task.Error();
    }
    // BlockNumber takes a JSON number only, so digits in quotes fail. 4294967296 is 2^32, one past
    // the unsigned 32-bit range; cut down to 32 bits it would become 0, which is also what an
    // absent answer gives.
    server.Answer(R"({"response":"12"})");
    auto number = Finish(EVM::BlockNumber("c", "n"));
    EXPECT_TRUE(number.Failed());
    server.Answer(R"({"response":4294967296})");
    EXPECT_TRUE(Finish(EVM::BlockNumber("c", "n")).Failed());
    // Nothing is expected to listen on port 1, so this covers a failed connection rather than a
    // bad reply. TearDown puts the host back.
    EVM::host = "http://127.0.0.1:1/evm";
    EXPECT_TRUE(Finish(EVM::ChainId("c", "n")).Failed());
    EVM::timeoutMs = 30'000;
    EVM::maxReplyBytes = 1024 * 1024;
}

// Hostile replies end as short errors within two seconds: nesting past the limit is never walked, and a
// number of a million digits is refused before any arithmetic.
TEST_F(EVMTest, HostileRepliesFailFastWithAShortMessage) {
    // The brackets balance, so the text is valid JSON and depth is the only ground for refusing
    // it. Both this and the million digits stay below the 1048576 byte limit that the previous
    // test sets back, so the size check does not hide the checks meant here.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    const std::string million(1'000'000, '9');
    struct Case {
        const char* name;
        std::string body;
        std::function<Task<BigInteger>()> ask;
    };
    // The second row nests inside a member the caller never asks for, next to a good response:
    // depth has to be limited for the whole document, not just for the value being read.
    const Case cases[] = {
        {"nested 100 000 deep", R"({"response": )" + deep + "}",
         [] { return ERC20::TotalSupply("c", "n", "0x1"); }},
        {"a member nested deep", R"({"other": )" + deep + R"(, "response": "1"})",
         [] { return ERC20::TotalSupply("c", "n", "0x1"); }},
        {"a million-digit number", R"({"response": ")" + million + R"("})",
         [] { return ERC20::TotalSupply("c", "n", "0x1"); }},
        {"a million-digit chain id for signing", R"({"response": ")" + million + R"("})",
         [] { return ERC20::Decimals("c", "n", "0x1"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.Answer(c.body);
        // The clock starts after the body is built and queued, so only the call is timed. Two
        // seconds is well inside the ten that Finish allows, so a slow parse shows up here first.
        const auto started = std::chrono::steady_clock::now();
        auto task = Finish(c.ask());
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
        ASSERT_TRUE(task.Failed());
        // An error that quoted the reply would run to a million characters. The failure output is
        // cut to 300 for the same reason.
        EXPECT_LT(task.Error().size(), 200u) << task.Error().substr(0, 300);
    }
    // Signing is called directly instead of through a task, so its refusal arrives as an
    // exception.
    EXPECT_THROW(Web3PrivateKey::SignTransaction(std::string(64, '4'), "0x" + std::string(64, 'a'), million),
                 std::invalid_argument);
}

TEST_F(EVMTest, MintLogsTheWholeRecord) {
    // The capture has to exist before the call to see its output. The result carries just the
    // response text, while the log holds the whole object, indented by four spaces.
    LogCapture log;
    server.Answer(R"({"response":"0xM"})");
    EXPECT_EQ(Finish(EVM::Mint("c", "n", "0xA", "0xB", "Qm")).Result(), "0xM");
    EXPECT_TRUE(log.Contains("Output: {\n    \"response\": \"0xM\"\n}"));
}

}  // namespace Tarvo
