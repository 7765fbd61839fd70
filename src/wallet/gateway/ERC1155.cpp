/*
 * Reads balances and metadata addresses from an ERC-1155 contract through the gateway. Each method
 * writes its arguments as a JSON array, passes it to EVM::Call with the shared abi and a function
 * name, and hands the answer on, the balances by way of GatewayAnswer. The name and the order of
 * the arguments must match the abi entry. The functions called are all "view" in the abi, so no
 * key or signature is involved. Parameters are taken by value because the coroutines still use
 * them after the caller's own strings may be gone.
 */
#include "wallet/gateway/ERC1155.h"

#include <nlohmann/json.hpp>

#include "wallet/gateway/CallArgs.h"
#include "wallet/gateway/GatewayAnswer.h"

namespace Tarvo {

// clang-format off
const std::string ERC1155::abi =
    R"([{"inputs":[{"internalType":"string","name":"uri_","type":"string"}],"stateMutability":"nonpayable","type":"constructor"},)"
    R"({"anonymous":false,"inputs":[{"indexed":true,"internalType":"address","name":"account","type":"address"},{"indexed":true,"internalType":"address","name":"operator","type":"address"},{"indexed":false,"internalType":"bool","name":"approved","type":"bool"}],"name":"ApprovalForAll","type":"event"},)"
    R"({"anonymous":false,"inputs":[{"indexed":true,"internalType":"address","name":"operator","type":"address"},{"indexed":true,"internalType":"address","name":"from","type":"address"},{"indexed":true,"internalType":"address","name":"to","type":"address"},{"indexed":false,"internalType":"uint256[]","name":"ids","type":"uint256[]"},{"indexed":false,"internalType":"uint256[]","name":"values","type":"uint256[]"}],"name":"TransferBatch","type":"event"},)"
    R"({"anonymous":false,"inputs":[{"indexed":true,"internalType":"address","name":"operator","type":"address"},{"indexed":true,"internalType":"address","name":"from","type":"address"},{"indexed":true,"internalType":"address","name":"to","type":"address"},{"indexed":false,"internalType":"uint256","name":"id","type":"uint256"},{"indexed":false,"internalType":"uint256","name":"value","type":"uint256"}],"name":"TransferSingle","type":"event"},)"
    R"({"anonymous":false,"inputs":[{"indexed":false,"internalType":"string","name":"value","type":"string"},{"indexed":true,"internalType":"uint256","name":"id","type":"uint256"}],"name":"URI","type":"event"},)"
    R"({"inputs":[{"internalType":"address","name":"account","type":"address"},{"internalType":"uint256","name":"id","type":"uint256"}],"name":"balanceOf","outputs":[{"internalType":"uint256","name":"","type":"uint256"}],"stateMutability":"view","type":"function"},)"
    R"({"inputs":[{"internalType":"address[]","name":"accounts","type":"address[]"},{"internalType":"uint256[]","name":"ids","type":"uint256[]"}],"name":"balanceOfBatch","outputs":[{"internalType":"uint256[]","name":"","type":"uint256[]"}],"stateMutability":"view","type":"function"},)"
    R"({"inputs":[{"internalType":"address","name":"account","type":"address"},{"internalType":"address","name":"operator","type":"address"}],"name":"isApprovedForAll","outputs":[{"internalType":"bool","name":"","type":"bool"}],"stateMutability":"view","type":"function"},)"
    R"({"inputs":[{"internalType":"address","name":"_address","type":"address"},{"internalType":"uint256","name":"_amount","type":"uint256"}],"name":"ownerMint","outputs":[],"stateMutability":"nonpayable","type":"function"},)"
    R"({"inputs":[{"internalType":"address","name":"from","type":"address"},{"internalType":"address","name":"to","type":"address"},{"internalType":"uint256[]","name":"ids","type":"uint256[]"},{"internalType":"uint256[]","name":"amounts","type":"uint256[]"},{"internalType":"bytes","name":"data","type":"bytes"}],"name":"safeBatchTransferFrom","outputs":[],"stateMutability":"nonpayable","type":"function"},)"
    R"({"inputs":[{"internalType":"address","name":"from","type":"address"},{"internalType":"address","name":"to","type":"address"},{"internalType":"uint256","name":"id","type":"uint256"},{"internalType":"uint256","name":"amount","type":"uint256"},{"internalType":"bytes","name":"data","type":"bytes"}],"name":"safeTransferFrom","outputs":[],"stateMutability":"nonpayable","type":"function"},)"
    R"({"inputs":[{"internalType":"address","name":"operator","type":"address"},{"internalType":"bool","name":"approved","type":"bool"}],"name":"setApprovalForAll","outputs":[],"stateMutability":"nonpayable","type":"function"},)"
    R"({"inputs":[{"internalType":"bytes4","name":"interfaceId","type":"bytes4"}],"name":"supportsInterface","outputs":[{"internalType":"bool","name":"","type":"bool"}],"stateMutability":"view","type":"function"},)"
    R"({"inputs":[{"internalType":"uint256","name":"","type":"uint256"}],"name":"uri","outputs":[{"internalType":"string","name":"","type":"string"}],"stateMutability":"view","type":"function"}])";
// clang-format on

Task<BigInteger> ERC1155::BalanceOf(std::string chain, std::string network, std::string contract,
                                    std::string account, std::string tokenId, std::string rpc) {
    // Token 7 of account A becomes ["A","7"], in the order balanceOf declares. The id stays text
    // because a uint256 can have 78 digits, more than a JSON number holds exactly in most readers.
    // Text that cannot be written as JSON throws here, before the gateway is asked.
    auto args = CallArgs::Of(nlohmann::json::array({account, tokenId}));
    // A balance is a uint256 too, so it is read into a BigInteger rather than a built-in integer.
    co_return GatewayAnswer::Decimal(
        co_await EVM::Call(chain, network, contract, abi, "balanceOf", args, rpc));
}

// Asks for many balances in one call. The lists are read in pairs, so they must be equally long:
// accounts A, A, B with ids 1, 2, 1 ask for A's token 1, A's token 2 and B's token 1. An account
// is repeated for each of its tokens.
Task<std::vector<BigInteger>> ERC1155::BalanceOfBatch(std::string chain, std::string network,
                                                      std::string contract, std::vector<std::string> accounts,
                                                      std::vector<std::string> tokenIds, std::string rpc) {
    // The explicit array call matters: in a plain brace list, nlohmann reads two-element arrays
    // that begin with a string as key and value, so two accounts and two ids would become an
    // object instead of two nested arrays.
    auto args = CallArgs::Of(nlohmann::json::array({nlohmann::json(accounts), nlohmann::json(tokenIds)}));
    auto texts =
        GatewayAnswer::Texts(co_await EVM::Call(chain, network, contract, abi, "balanceOfBatch", args, rpc));
    std::vector<BigInteger> balances;
    // The answer's order is kept, since a caller can match a balance to its account and id only by
    // position.
    for (const auto& text : texts) balances.push_back(GatewayAnswer::Decimal(text));
    co_return balances;
}

// Gives back the gateway's text as it came, including no text at all. By the standard it may
// contain the placeholder {id}, which is not filled in here: the caller puts in the id as
// lower-case hex padded to 64 digits, so 26 becomes 62 zeros and then 1a.
Task<EVM::Text> ERC1155::URI(std::string chain, std::string network, std::string contract,
                             std::string tokenId, std::string rpc) {
    // A single argument still has to be wrapped: the call gets ["7"], not "7".
    auto args = CallArgs::Of(nlohmann::json::array({tokenId}));
    co_return co_await EVM::Call(chain, network, contract, abi, "uri", args, rpc);
}

}  // namespace Tarvo
