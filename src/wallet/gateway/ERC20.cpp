/*
 * Reads five values of an ERC-20 token contract, each with one gateway call that carries the same
 * interface description. The three numeric reads go through one shared coroutine, which encodes
 * the arguments, awaits EVM::Call and turns the text answer into a BigInteger. The two text reads
 * hand back the task of EVM::Call itself, so an absent answer reaches the caller as an empty
 * optional. No state is kept between reads, and they may be made in any order.
 */
#include "wallet/gateway/ERC20.h"

#include <nlohmann/json.hpp>

#include "wallet/gateway/CallArgs.h"
#include "wallet/gateway/GatewayAnswer.h"

namespace Tarvo {
namespace {

// Parameters are taken by value because the coroutine can be suspended at the gateway call after
// its caller has returned, when references could dangle. The arguments stay JSON until this body
// runs, so a failure to encode them belongs to the task and is not thrown by the plain functions
// below.
Task<BigInteger> CallForNumber(std::string chain, std::string network, std::string contract,
                               std::string method, nlohmann::json args, std::string rpc) {
    // The optional answer goes to Decimal as it came, so an absent answer has to be dealt with
    // there and not by the three callers.
    co_return GatewayAnswer::Decimal(
        co_await EVM::Call(chain, network, contract, ERC20::abi, method, CallArgs::Of(args), rpc));
}

}  // namespace

// clang-format off
const std::string ERC20::abi =
    R"([{"inputs":[{"internalType":"string","name":"name_","type":"string"},{"internalType":"string","name":"symbol_","type":"string"}],"stateMutability":"nonpayable","type":"constructor"},)"
    R"({"anonymous":false,"inputs":[{"indexed":true,"internalType":"address","name":"owner","type":"address"},{"indexed":true,"internalType":"address","name":"spender","type":"address"},{"indexed":false,"internalType":"uint256","name":"value","type":"uint256"}],"name":"Approval","type":"event"},)"
    R"({"anonymous":false,"inputs":[{"indexed":true,"internalType":"address","name":"from","type":"address"},{"indexed":true,"internalType":"address","name":"to","type":"address"},{"indexed":false,"internalType":"uint256","name":"value","type":"uint256"}],"name":"Transfer","type":"event"},)"
    R"({"inputs":[{"internalType":"address","name":"owner","type":"address"},{"internalType":"address","name":"spender","type":"address"}],"name":"allowance","outputs":[{"internalType":"uint256","name":"","type":"uint256"}],"stateMutability":"view","type":"function"},)"
    R"({"inputs":[{"internalType":"address","name":"spender","type":"address"},{"internalType":"uint256","name":"amount","type":"uint256"}],"name":"approve","outputs":[{"internalType":"bool","name":"","type":"bool"}],"stateMutability":"nonpayable","type":"function"},)"
    R"({"inputs":[{"internalType":"address","name":"account","type":"address"}],"name":"balanceOf","outputs":[{"internalType":"uint256","name":"","type":"uint256"}],"stateMutability":"view","type":"function"},)"
    R"({"inputs":[],"name":"decimals","outputs":[{"internalType":"uint8","name":"","type":"uint8"}],"stateMutability":"view","type":"function"},)"
    R"({"inputs":[{"internalType":"address","name":"spender","type":"address"},{"internalType":"uint256","name":"subtractedValue","type":"uint256"}],"name":"decreaseAllowance","outputs":[{"internalType":"bool","name":"","type":"bool"}],"stateMutability":"nonpayable","type":"function"},)"
    R"({"inputs":[{"internalType":"address","name":"spender","type":"address"},{"internalType":"uint256","name":"addedValue","type":"uint256"}],"name":"increaseAllowance","outputs":[{"internalType":"bool","name":"","type":"bool"}],"stateMutability":"nonpayable","type":"function"},)"
    R"({"inputs":[],"name":"name","outputs":[{"internalType":"string","name":"","type":"string"}],"stateMutability":"view","type":"function"},)"
    R"({"inputs":[],"name":"symbol","outputs":[{"internalType":"string","name":"","type":"string"}],"stateMutability":"view","type":"function"},)"
    R"({"inputs":[],"name":"totalSupply","outputs":[{"internalType":"uint256","name":"","type":"uint256"}],"stateMutability":"view","type":"function"},)"
    R"({"inputs":[{"internalType":"address","name":"recipient","type":"address"},{"internalType":"uint256","name":"amount","type":"uint256"}],"name":"transfer","outputs":[{"internalType":"bool","name":"","type":"bool"}],"stateMutability":"nonpayable","type":"function"},)"
    R"({"inputs":[{"internalType":"address","name":"sender","type":"address"},{"internalType":"address","name":"recipient","type":"address"},{"internalType":"uint256","name":"amount","type":"uint256"}],"name":"transferFrom","outputs":[{"internalType":"bool","name":"","type":"bool"}],"stateMutability":"nonpayable","type":"function"}])";
// clang-format on

Task<BigInteger> ERC20::BalanceOf(std::string chain, std::string network, std::string contract,
                                  std::string account, std::string rpc) {
    // The braces make a one-element list to match the single input of balanceOf: account 0xabc
    // becomes ["0xabc"]. The result is in the token's smallest unit and is not scaled: with 6
    // decimals, 1500000 means 1.5 tokens.
    return CallForNumber(chain, network, contract, "balanceOf", nlohmann::json::array({account}), rpc);
}

Task<EVM::Text> ERC20::Name(std::string chain, std::string network, std::string contract, std::string rpc) {
    // A method without inputs takes the fixed text [], which needs no encoding that could fail, so
    // a plain function that passes the task on is enough.
    return EVM::Call(chain, network, contract, abi, "name", "[]", rpc);
}

Task<EVM::Text> ERC20::Symbol(std::string chain, std::string network, std::string contract, std::string rpc) {
    // Empty text and an absent answer stay distinct here, so callers must test the optional before
    // using it.
    return EVM::Call(chain, network, contract, abi, "symbol", "[]", rpc);
}

Task<BigInteger> ERC20::Decimals(std::string chain, std::string network, std::string contract,
                                 std::string rpc) {
    // The interface description declares uint8, so the value lies between 0 and 255. The empty
    // array is spelled out because a default-built json is null, not an empty list.
    return CallForNumber(chain, network, contract, "decimals", nlohmann::json::array(), rpc);
}

Task<BigInteger> ERC20::TotalSupply(std::string chain, std::string network, std::string contract,
                                    std::string rpc) {
    // A raw amount like a balance, hence BigInteger: with 18 decimals, ten whole tokens are 10 to
    // the power 19, already too much for a signed 64-bit integer.
    return CallForNumber(chain, network, contract, "totalSupply", nlohmann::json::array(), rpc);
}

}  // namespace Tarvo
