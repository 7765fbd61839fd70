/*
 * Reads token counts, owners and metadata URIs of an ERC-721 contract through the gateway. Each
 * read is a coroutine that encodes its arguments with CallArgs, awaits one EVM request, and then
 * passes the text on or converts it with GatewayAnswer. The batch read differs in that it sends
 * its token ids in one multicall and cuts the addresses out of raw return words itself. The reads
 * share only the constant interface description and depend on no order.
 */
#include "wallet/gateway/ERC721.h"

#include <nlohmann/json.hpp>

#include "wallet/gateway/CallArgs.h"
#include "wallet/gateway/GatewayAnswer.h"

namespace Tarvo {

// clang-format off
const std::string ERC721::abi =
    R"([{"inputs":[{"internalType":"string","name":"name_","type":"string"},{"internalType":"string","name":"symbol_","type":"string"}],"stateMutability":"nonpayable","type":"constructor"},)"
    R"({"anonymous":false,"inputs":[{"indexed":true,"internalType":"address","name":"owner","type":"address"},{"indexed":true,"internalType":"address","name":"approved","type":"address"},{"indexed":true,"internalType":"uint256","name":"tokenId","type":"uint256"}],"name":"Approval","type":"event"},)"
    R"({"anonymous":false,"inputs":[{"indexed":true,"internalType":"address","name":"owner","type":"address"},{"indexed":true,"internalType":"address","name":"operator","type":"address"},{"indexed":false,"internalType":"bool","name":"approved","type":"bool"}],"name":"ApprovalForAll","type":"event"},)"
    R"({"anonymous":false,"inputs":[{"indexed":true,"internalType":"address","name":"from","type":"address"},{"indexed":true,"internalType":"address","name":"to","type":"address"},{"indexed":true,"internalType":"uint256","name":"tokenId","type":"uint256"}],"name":"Transfer","type":"event"},)"
    R"({"inputs":[{"internalType":"address","name":"to","type":"address"},{"internalType":"uint256","name":"tokenId","type":"uint256"}],"name":"approve","outputs":[],"stateMutability":"nonpayable","type":"function"},)"
    R"({"inputs":[{"internalType":"address","name":"owner","type":"address"}],"name":"balanceOf","outputs":[{"internalType":"uint256","name":"","type":"uint256"}],"stateMutability":"view","type":"function"},)"
    R"({"inputs":[{"internalType":"uint256","name":"tokenId","type":"uint256"}],"name":"getApproved","outputs":[{"internalType":"address","name":"","type":"address"}],"stateMutability":"view","type":"function"},)"
    R"({"inputs":[{"internalType":"address","name":"owner","type":"address"},{"internalType":"address","name":"operator","type":"address"}],"name":"isApprovedForAll","outputs":[{"internalType":"bool","name":"","type":"bool"}],"stateMutability":"view","type":"function"},)"
    R"({"inputs":[],"name":"name","outputs":[{"internalType":"string","name":"","type":"string"}],"stateMutability":"view","type":"function"},)"
    R"({"inputs":[{"internalType":"uint256","name":"tokenId","type":"uint256"}],"name":"ownerOf","outputs":[{"internalType":"address","name":"","type":"address"}],"stateMutability":"view","type":"function"},)"
    R"({"inputs":[{"internalType":"address","name":"from","type":"address"},{"internalType":"address","name":"to","type":"address"},{"internalType":"uint256","name":"tokenId","type":"uint256"}],"name":"safeTransferFrom","outputs":[],"stateMutability":"nonpayable","type":"function"},)"
    R"({"inputs":[{"internalType":"address","name":"from","type":"address"},{"internalType":"address","name":"to","type":"address"},{"internalType":"uint256","name":"tokenId","type":"uint256"},{"internalType":"bytes","name":"_data","type":"bytes"}],"name":"safeTransferFrom","outputs":[],"stateMutability":"nonpayable","type":"function"},)"
    R"({"inputs":[{"internalType":"address","name":"operator","type":"address"},{"internalType":"bool","name":"approved","type":"bool"}],"name":"setApprovalForAll","outputs":[],"stateMutability":"nonpayable","type":"function"},)"
    R"({"inputs":[{"internalType":"bytes4","name":"interfaceId","type":"bytes4"}],"name":"supportsInterface","outputs":[{"internalType":"bool","name":"","type":"bool"}],"stateMutability":"view","type":"function"},)"
    R"({"inputs":[],"name":"symbol","outputs":[{"internalType":"string","name":"","type":"string"}],"stateMutability":"view","type":"function"},)"
    R"({"inputs":[{"internalType":"uint256","name":"tokenId","type":"uint256"}],"name":"tokenURI","outputs":[{"internalType":"string","name":"","type":"string"}],"stateMutability":"view","type":"function"},)"
    R"({"inputs":[{"internalType":"address","name":"from","type":"address"},{"internalType":"address","name":"to","type":"address"},{"internalType":"uint256","name":"tokenId","type":"uint256"}],"name":"transferFrom","outputs":[],"stateMutability":"nonpayable","type":"function"}])";
// clang-format on

Task<int> ERC721::BalanceOf(std::string chain, std::string network, std::string contract, std::string account,
                            std::string rpc) {
    // The list has to match the inputs that abi gives for balanceOf, here one address: ["0xabc"].
    auto args = CallArgs::Of(nlohmann::json::array({account}));
    // abi declares uint256, but the result is an int: it counts whole tokens, not fractional units
    // as in ERC-20. The largest count it can hold is 2147483647.
    co_return GatewayAnswer::Int32(co_await EVM::Call(chain, network, contract, abi, "balanceOf", args, rpc));
}

Task<EVM::Text> ERC721::OwnerOf(std::string chain, std::string network, std::string contract,
                                std::string tokenId, std::string rpc) {
    // The id travels as a JSON string, not as a number. Ids are uint256, and one such as 2 to the
    // power 200 would lose digits wherever JSON numbers are read as floating point.
    auto args = CallArgs::Of(nlohmann::json::array({tokenId}));
    // Awaiting here instead of returning the task of EVM::Call keeps this function a coroutine. As
    // a plain function it would run CallArgs::Of before a task exists, and a throw there would
    // reach the caller directly.
    co_return co_await EVM::Call(chain, network, contract, abi, "ownerOf", args, rpc);
}

Task<std::vector<std::string>> ERC721::OwnerOfBatch(std::string chain, std::string network,
                                                    std::string contract, std::vector<std::string> tokenIds,
                                                    std::string multicall, std::string rpc) {
    auto args = nlohmann::json::array();
    // Each id gets an inner list of its own, because an entry holds the parameters of one ownerOf
    // call: ids 7 and 8 become [["7"],["8"]]. With no ids the outer list stays empty and the
    // request is still made.
    for (const auto& id : tokenIds) args.push_back(nlohmann::json::array({id}));
    auto words = GatewayAnswer::Texts(co_await EVM::MultiCall(chain, network, contract, abi, "ownerOf",
                                                              CallArgs::Of(args), multicall, rpc));
    // each answer is a 32-byte return word; the address is its last 20 bytes
    std::vector<std::string> owners;
    // The words carry no token id, so a caller can pair owners with ids by position alone. The
    // loop must therefore keep the order and skip nothing.
    for (const auto& word : words) {
        // Without this test, word.size() - 40 would wrap around to a huge unsigned value for a
        // short word, and substr would throw std::out_of_range instead of this message. One short
        // word fails the whole batch, and owners already collected are dropped.
        if (word.size() < 40) throw TaskFailure("the gateway's owner word is shorter than an address");
        // Twenty bytes are 40 hex digits. A word with the 0x prefix has 66 characters, so the cut
        // starts at 26; without the prefix it has 64 and the cut starts at 24. Counting from the
        // end covers both. The result has 42 characters and keeps the word's letter case.
        owners.push_back("0x" + word.substr(word.size() - 40));
    }
    co_return owners;
}

Task<EVM::Text> ERC721::URI(std::string chain, std::string network, std::string contract, std::string tokenId,
                            std::string rpc) {
    auto args = CallArgs::Of(nlohmann::json::array({tokenId}));
    // The contract method is tokenURI, although the function is named URI. The text is returned
    // unchanged and what it points to is not fetched; an absent answer remains an empty optional.
    co_return co_await EVM::Call(chain, network, contract, abi, "tokenURI", args, rpc);
}

}  // namespace Tarvo
