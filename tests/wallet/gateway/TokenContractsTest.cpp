/*
 * Runs the ERC20, ERC721 and ERC1155 wrappers against the fixture's fake server and looks at both
 * ends of a call: the form that arrives and the typed result that comes back. Answers are queued
 * before the task that consumes them, so their order must match the order of the calls. Malformed
 * answers and arguments must end in a failed task, not in an exception. The ABI strings are
 * checked on their own, without a server.
 */
#include <nlohmann/json.hpp>

#include "wallet/gateway/ERC1155.h"
#include "wallet/gateway/ERC20.h"
#include "wallet/gateway/ERC721.h"
#include "wallet/gateway/GatewayTestFixture.h"

namespace Tarvo {

using TokenContracts = GatewayTest;

// Each row starts one wrapper and names the path and form fields it must produce. The two batches
// differ: OwnerOfBatch makes one argument list per id and goes to multicall, [["7"],["9"]], while
// BalanceOfBatch is a single contract call with two parallel lists, [["0xA","0xB"],["1","2"]].
TEST_F(TokenContracts, SendTheirAbiMethodAndArgsThroughTheContractCall) {
    struct Case {
        std::function<bool()> start;  // whether the task succeeded
        const std::string* abi;
        std::string path, method, args;
    };
    // Generic because the wrappers return tasks of different result types; && keeps Succeeded()
    // from being asked of a task that has not ended.
    auto ok = [](auto task) { return Wait(task, 10) && task.Succeeded(); };
    // The calls sit in lambdas so that nothing is sent while the table is built; the loop below
    // sends them one by one.
    const Case cases[] = {
        {[&] { return ok(ERC20::Name("c", "n", "0xC")); }, &ERC20::abi, "/evm/call", "name", "[]"},
        {[&] { return ok(ERC20::Symbol("c", "n", "0xC")); }, &ERC20::abi, "/evm/call", "symbol", "[]"},
        {[&] { return ok(ERC20::BalanceOf("c", "n", "0xC", "0xA")); }, &ERC20::abi, "/evm/call", "balanceOf",
         R"(["0xA"])"},
        {[&] { return ok(ERC721::OwnerOf("c", "n", "0xC", "7")); }, &ERC721::abi, "/evm/call", "ownerOf",
         R"(["7"])"},
        {[&] { return ok(ERC721::URI("c", "n", "0xC", "7")); }, &ERC721::abi, "/evm/call", "tokenURI",
         R"(["7"])"},
        {[&] {
             return ok(ERC721::OwnerOfBatch("c", "n", "0xC", {"7", "9"}));
         },
         &ERC721::abi, "/evm/multicall", "ownerOf", R"([["7"],["9"]])"},
        {[&] { return ok(ERC1155::BalanceOf("c", "n", "0xC", "0xA", "5")); }, &ERC1155::abi, "/evm/call",
         "balanceOf", R"(["0xA","5"])"},
        {[&] {
             return ok(ERC1155::BalanceOfBatch("c", "n", "0xC", {"0xA", "0xB"}, {"1", "2"}));
         },
         &ERC1155::abi, "/evm/call", "balanceOfBatch", R"([["0xA","0xB"],["1","2"]])"},
        {[&] { return ok(ERC1155::URI("c", "n", "0xC", "5")); }, &ERC1155::abi, "/evm/call", "uri",
         R"(["5"])"},
    };
    // One answer per row, in row order, each of a form its wrapper can convert: a balance gets
    // digits, a batch gets an array written as text. A new row needs its answer at the same
    // position.
    const std::string answers[] = {R"({"response":"Coin"})", R"({"response":"CN"})", R"({"response":"1"})",
                                   R"({"response":"0xO"})",  R"({"response":"u"})",  R"({"response":"[]"})",
                                   R"({"response":"3"})",    R"({"response":"[]"})", R"({"response":"u"})"};
    for (const auto& a : answers) server.Answer(a);
    std::size_t i = 0;
    for (const auto& c : cases) {
        EXPECT_TRUE(c.start()) << c.method;
        // Requests are numbered from 0 as they arrive, so i stays level with the rows only while
        // each wrapper sends exactly one request.
        auto got = server.WaitFor(i++);
        EXPECT_EQ(got.path, c.path) << c.method;
        EXPECT_EQ(Field(got.body, "method"), c.method);
        EXPECT_EQ(Field(got.body, "args"), c.args) << c.method;
        EXPECT_EQ(Field(got.body, "abi"), *c.abi) << c.method;
        EXPECT_EQ(Field(got.body, "contract"), "0xC");
    }
}

TEST_F(TokenContracts, ConvertTheirAnswers) {
    // This 30-digit balance is beyond 64 bits, whose largest value has 20 digits, so it cannot
    // pass through a machine integer on the way.
    server.Answer(R"({"response":"123456789012345678901234567890"})");
    EXPECT_EQ(Finish(ERC20::BalanceOf("c", "n", "0xC", "0xA")).Result(),
              ParseDecimalBigInteger("123456789012345678901234567890"));
    server.Answer(R"({"response":"18"})");
    EXPECT_EQ(Finish(ERC20::Decimals("c", "n", "0xC")).Result(), 18);
    server.Answer(R"({"response":"2147483647"})");
    EXPECT_EQ(Finish(ERC721::BalanceOf("c", "n", "0xC", "0xA")).Result(), 2147483647);
    // 32-byte return words: the address is the last 40 digits
    server.Answer(R"({"response":"[\"0x0000000000000000000000005aaeb6053f3e94c9b9a09f33669435e7ef1beaed\",)"
                  R"(\"0x000000000000000000000000fb6916095ca1df60bb79ce92ce3ea74c37c5d359\"]"})");
    EXPECT_EQ(Finish(ERC721::OwnerOfBatch("c", "n", "0xC", {"7", "9"})).Result(),
              (std::vector<std::string>{"0x5aaeb6053f3e94c9b9a09f33669435e7ef1beaed",
                                        "0xfb6916095ca1df60bb79ce92ce3ea74c37c5d359"}));
    // The last number is 2^128, one more than an unsigned 128-bit integer holds. Three balances
    // for one account also show that the list is converted as it comes, whatever its length.
    server.Answer(R"({"response":"[\"5\",\"0\",\"340282366920938463463374607431768211456\"]"})");
    EXPECT_EQ(Finish(ERC1155::BalanceOfBatch("c", "n", "0xC", {"0xA"}, {"1"})).Result(),
              (std::vector<BigInteger>{5, 0, BigInteger(1) << 128}));
    // For a text result a missing response gives nullopt. For a number the same answer fails the
    // task, as the first case of the next test shows.
    server.Answer("{}");
    EXPECT_EQ(Finish(ERC20::Name("c", "n", "0xC")).Result(), std::nullopt);
}

TEST_F(TokenContracts, FailOnAnswersOfTheWrongForm) {
    auto failed = [](auto task) { return Wait(task, 10) && task.Failed(); };
    // Each case breaks one rule: a number must be present, decimal and more than a bare sign;
    // 2147483648 is one past the int range; an address word needs its 40 digits; a batch must be a
    // JSON array of strings, so the bare 5 is refused.
    const std::pair<std::string, std::function<bool()>> cases[] = {
        {"{}", [&] { return failed(ERC20::BalanceOf("c", "n", "0xC", "0xA")); }},
        {R"({"response":"12x"})", [&] { return failed(ERC20::TotalSupply("c", "n", "0xC")); }},
        {R"({"response":"0x10"})", [&] { return failed(ERC20::Decimals("c", "n", "0xC")); }},
        {R"({"response":"2147483648"})", [&] { return failed(ERC721::BalanceOf("c", "n", "0xC", "0xA")); }},
        {R"({"response":"-"})", [&] { return failed(ERC721::BalanceOf("c", "n", "0xC", "0xA")); }},
        {R"({"response":"[\"0x1234\"]"})",
         [&] { return failed(ERC721::OwnerOfBatch("c", "n", "0xC", {"7"})); }},
        {R"({"response":"not json"})", [&] { return failed(ERC721::OwnerOfBatch("c", "n", "0xC", {"7"})); }},
        {R"({"response":"[5]"})", [&] { return failed(ERC1155::BalanceOfBatch("c", "n", "0xC", {}, {})); }},
    };
    for (const auto& [answer, fails] : cases) {
        server.Answer(answer);
        EXPECT_TRUE(fails()) << answer;
    }
}

// An account or token id the player typed or pasted may be any bytes. What cannot go into the call's
// arguments fails the task with a message; nothing is thrown at the caller and nothing is sent.
TEST_F(TokenContracts, FailTheirTaskOnArgumentsThatAreNotText) {
    // The bytes FF and FE occur in no UTF-8 text.
    const std::string bad = "0x\xff\xfe";
    using Start = std::function<Task<void>()>;
    // Drops the result so that tasks of different types fit one table. A failure comes out of
    // co_await and fails the outer task with the same message, while an exception thrown by the
    // wrapper call itself leaves start() and is caught by EXPECT_NO_THROW.
    auto wrap = [](auto task) -> Task<void> { (void)co_await task; };
    const std::pair<const char*, Start> cases[] = {
        {"ERC20::BalanceOf", [&] { return wrap(ERC20::BalanceOf("c", "n", "0xC", bad)); }},
        {"ERC721::BalanceOf", [&] { return wrap(ERC721::BalanceOf("c", "n", "0xC", bad)); }},
        {"ERC721::OwnerOf", [&] { return wrap(ERC721::OwnerOf("c", "n", "0xC", bad)); }},
        {"ERC721::OwnerOfBatch",
         [&] {
             return wrap(ERC721::OwnerOfBatch("c", "n", "0xC", {"7", bad}));
         }},
        {"ERC721::URI", [&] { return wrap(ERC721::URI("c", "n", "0xC", bad)); }},
        {"ERC1155::BalanceOf", [&] { return wrap(ERC1155::BalanceOf("c", "n", "0xC", "0xA", bad)); }},
        {"ERC1155::BalanceOfBatch",
         [&] { return wrap(ERC1155::BalanceOfBatch("c", "n", "0xC", {bad}, {"1"})); }},
        {"ERC1155::URI", [&] { return wrap(ERC1155::URI("c", "n", "0xC", bad)); }},
    };
    for (const auto& [name, start] : cases) {
        Task<void> task;
        EXPECT_NO_THROW(task = start()) << name;
        // After a throw the task is still the empty one made above, so there is nothing to wait
        // for.
        if (!task.Valid()) continue;
        ASSERT_TRUE(Wait(task, 10)) << name;
        EXPECT_TRUE(task.Failed()) << name;
        EXPECT_NE(task.Error().find("not valid UTF-8"), std::string::npos) << name << ": " << task.Error();
    }
    EXPECT_TRUE(server.Requests().empty());
}

TEST(TokenAbis, ListTheirEntriesInOrder) {
    auto names = [](const std::string& abi) {
        std::vector<std::string> out;
        for (const auto& entry : nlohmann::json::parse(abi)) {
            EXPECT_TRUE(entry.contains("inputs") && entry.contains("type"));
            for (const auto& p : entry["inputs"])
                EXPECT_TRUE(p.contains("internalType") && p.contains("name"));
            // A constructor entry has no name in an ABI, so its type stands in for it.
            out.push_back(entry.value("name", entry["type"].get<std::string>()));
        }
        return out;
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(names(ERC20::abi), (V{"constructor", "Approval", "Transfer", "allowance", "approve",
                                    "balanceOf", "decimals", "decreaseAllowance", "increaseAllowance", "name",
                                    "symbol", "totalSupply", "transfer", "transferFrom"}));
    // safeTransferFrom is listed twice because ERC721 has two overloads of it, with and without
    // the data bytes.
    EXPECT_EQ(names(ERC721::abi),
              (V{"constructor", "Approval", "ApprovalForAll", "Transfer", "approve", "balanceOf",
                 "getApproved", "isApprovedForAll", "name", "ownerOf", "safeTransferFrom", "safeTransferFrom",
                 "setApprovalForAll", "supportsInterface", "symbol", "tokenURI", "transferFrom"}));
    EXPECT_EQ(names(ERC1155::abi),
              (V{"constructor", "ApprovalForAll", "TransferBatch", "TransferSingle", "URI", "balanceOf",
                 "balanceOfBatch", "isApprovedForAll", "ownerMint", "safeBatchTransferFrom",
                 "safeTransferFrom", "setApprovalForAll", "supportsInterface", "uri"}));
    EXPECT_EQ(ERC20::abi.find(' '), std::string::npos);
}

}  // namespace Tarvo
