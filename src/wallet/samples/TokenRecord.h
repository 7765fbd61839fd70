#pragma once
#include <string>

#include "wallet/gateway/EVM.h"

namespace Tarvo {

// One token the gateway lists for an account (the answers of "/all721" and "/all1155").
struct TokenRecord {
    std::string contract, tokenId, uri, balance;
};

// The first record of a token list as a log line; "Error: " and the answer when it is not a list of records.
std::string FirstRecord(const EVM::Text& answer);

}  // namespace Tarvo
