#pragma once
#include <string>
#include <vector>

#include "platform/crypto/BigInteger.h"
#include "wallet/gateway/EVM.h"

namespace Tarvo {

// Reads of an ERC-1155 token contract through the gateway's contract call.
// Every read fails its task with a message on bad input or a bad answer; none throws at the caller.
class ERC1155 {
public:
    // The contract interface description sent with every call.
    static const std::string abi;

    static Task<BigInteger> BalanceOf(std::string chain, std::string network, std::string contract,
                                      std::string account, std::string tokenId, std::string rpc = "");
    // The balances in the order the gateway answers them.
    static Task<std::vector<BigInteger>> BalanceOfBatch(std::string chain, std::string network,
                                                        std::string contract,
                                                        std::vector<std::string> accounts,
                                                        std::vector<std::string> tokenIds,
                                                        std::string rpc = "");
    static Task<EVM::Text> URI(std::string chain, std::string network, std::string contract,
                               std::string tokenId, std::string rpc = "");
};

}  // namespace Tarvo
