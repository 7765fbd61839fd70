/*
 * Reads the total supply of the sample ERC-20 token and returns it as a log line.
 */
#include "platform/crypto/BigInteger.h"
#include "wallet/gateway/ERC20.h"
#include "wallet/samples/GatewaySample.h"

namespace Tarvo {

// An ERC-20 token's total supply.
class ERC20TotalSupplyExample : public GatewaySample {
public:
    static void Methods(MethodList<ERC20TotalSupplyExample>& m) {
        m("OnRun", &ERC20TotalSupplyExample::OnRun);
    }
    static void Fields(FieldList<ERC20TotalSupplyExample>& f) { f.Inherit<GatewaySample>(); }

protected:
    Task<std::string> Answer(Settings s) const override;
};

TARVO_COMPONENT(ERC20TotalSupplyExample);

Task<std::string> ERC20TotalSupplyExample::Answer(Settings s) const {
    auto task = ERC20::TotalSupply(s.chain, s.network, s.erc20, s.rpc);
    const BigInteger supply = co_await task;
    // Nothing is divided by the decimals here: a supply of 5 tokens with 2 decimals, held as 500,
    // is logged as 500.
    co_return "Total Supply: " + supply.str();
}

}  // namespace Tarvo
