#pragma once
#include <string>
#include <vector>

#include "wallet/gateway/EVM.h"

namespace Tarvo {

// Reads of an ERC-721 token contract through the gateway's contract call.
// Every read fails its task with a message on bad input or a bad answer; none throws at the caller.
class ERC721 {
public:
    // The contract interface description sent with every call.
    static const std::string abi;

    static Task<int> BalanceOf(std::string chain, std::string network, std::string contract,
                               std::string account, std::string rpc = "");
    static Task<EVM::Text> OwnerOf(std::string chain, std::string network, std::string contract,
                                   std::string tokenId, std::string rpc = "");
    // The owners in the order of the token ids, read in one multicall.
    static Task<std::vector<std::string>> OwnerOfBatch(std::string chain, std::string network,
                                                       std::string contract,
                                                       std::vector<std::string> tokenIds,
                                                       std::string multicall = "", std::string rpc = "");
    static Task<EVM::Text> URI(std::string chain, std::string network, std::string contract,
                               std::string tokenId, std::string rpc = "");
};

}  // namespace Tarvo
