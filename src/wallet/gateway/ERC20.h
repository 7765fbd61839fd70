#pragma once
#include <string>

#include "platform/crypto/BigInteger.h"
#include "wallet/gateway/EVM.h"

namespace Tarvo {

// Reads of an ERC-20 token contract through the gateway's contract call.
// Every read fails its task with a message on bad input or a bad answer; none throws at the caller.
class ERC20 {
public:
    // The contract interface description sent with every call.
    static const std::string abi;

    static Task<BigInteger> BalanceOf(std::string chain, std::string network, std::string contract,
                                      std::string account, std::string rpc = "");
    static Task<EVM::Text> Name(std::string chain, std::string network, std::string contract,
                                std::string rpc = "");
    static Task<EVM::Text> Symbol(std::string chain, std::string network, std::string contract,
                                  std::string rpc = "");
    static Task<BigInteger> Decimals(std::string chain, std::string network, std::string contract,
                                     std::string rpc = "");
    static Task<BigInteger> TotalSupply(std::string chain, std::string network, std::string contract,
                                        std::string rpc = "");
};

}  // namespace Tarvo
