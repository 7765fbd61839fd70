#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Task.h"
#include "platform/http/HttpRequest.h"
#include "platform/http/HttpResponse.h"

namespace Tarvo {

// The blockchain gateway's requests. Each is one URL-encoded form POST to host + its path whose JSON reply
// holds the answer in "response". An absent answer (no "response" member, or null) is distinct from empty
// text. A reply that is not a JSON object, is larger than maxReplyBytes or does not arrive within the
// timeouts fails the task with a message; no status code is examined.
class EVM {
public:
    // Settings, set from scene data.
    static inline std::string host = "http://127.0.0.1:8600/evm";
    static inline long connectTimeoutMs = 10'000;
    static inline long timeoutMs = 30'000;
    static inline std::size_t maxReplyBytes = 1024 * 1024;

    using Text = std::optional<std::string>;

    template <class T>
    struct Response {
        T response{};
    };

    static Task<Text> BalanceOf(std::string chain, std::string network, std::string account,
                                std::string rpc = "");
    static Task<Text> Verify(std::string message, std::string signature);
    static Task<Text> Call(std::string chain, std::string network, std::string contract, std::string abi,
                           std::string method, std::string args, std::string rpc = "");
    static Task<Text> MultiCall(std::string chain, std::string network, std::string contract, std::string abi,
                                std::string method, std::string args, std::string multicall = "",
                                std::string rpc = "");
    static Task<Text> TxStatus(std::string chain, std::string network, std::string transaction,
                               std::string rpc = "");
    static Task<int> BlockNumber(std::string chain, std::string network, std::string rpc = "");
    static Task<Text> Nonce(std::string chain, std::string network, std::string account,
                            std::string rpc = "");
    static Task<Text> CreateContractData(std::string abi, std::string method, std::string args);
    static Task<Text> AllErc721(std::string chain, std::string network, std::string account,
                                std::string contract = "", int first = 500, int skip = 0);
    static Task<Text> AllErc1155(std::string chain, std::string network, std::string account,
                                 std::string contract = "", int first = 500, int skip = 0);
    static Task<Text> Mint(std::string chain, std::string network, std::string account, std::string to,
                           std::string cid);
    static Task<Text> GasPrice(std::string chain, std::string network, std::string rpc = "");
    static Task<Text> GasLimit(std::string chain, std::string network, std::string to, std::string value,
                               std::string data, std::string rpc = "");
    static Task<Text> ChainId(std::string chain, std::string network, std::string rpc = "");
    static Task<Text> CreateTransaction(std::string chain, std::string network, std::string account,
                                        std::string to, std::string value, std::string data,
                                        std::string gasPrice = "", std::string gasLimit = "",
                                        std::string rpc = "");
    static Task<Text> MintNFTTransaction(std::string chain, std::string network, std::string account,
                                         std::string to, std::string value, std::string cid, std::string data,
                                         std::string signature, std::string gasPrice = "",
                                         std::string gasLimit = "", std::string rpc = "");
    static Task<Text> BroadcastTransaction(std::string chain, std::string network, std::string account,
                                           std::string to, std::string value, std::string data,
                                           std::string signature, std::string gasPrice = "",
                                           std::string gasLimit = "", std::string rpc = "");

    // Reading a reply body; throws TaskFailure with a message when it is not a JSON object with a usable
    // "response".
    static Response<Text> ReadText(std::string_view body);
    static Response<int> ReadNumber(std::string_view body);
};

}  // namespace Tarvo
