#pragma once
#include <string>
#include <vector>

#include "platform/crypto/BigInteger.h"
#include "wallet/gateway/EVM.h"

namespace Tarvo {

// Conversions of gateway answers for the token wrappers. Each throws TaskFailure with a message when the
// answer is absent or not of the expected form.
class GatewayAnswer {
public:
    static BigInteger Decimal(const EVM::Text& answer);
    static int Int32(const EVM::Text& answer);
    // A JSON array of texts.
    static std::vector<std::string> Texts(const EVM::Text& answer);
};

}  // namespace Tarvo
