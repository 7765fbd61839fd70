/*
 * Reads how many decimals the sample ERC-20 token declares and returns the number as a log line.
 */
#include "platform/crypto/BigInteger.h"
#include "wallet/gateway/ERC20.h"
#include "wallet/samples/GatewaySample.h"

namespace Tarvo {

// An ERC-20 token's decimals.
class ERC20DecimalsExample : public GatewaySample {
public:
    static void Methods(MethodList<ERC20DecimalsExample>& m) { m("OnRun", &ERC20DecimalsExample::OnRun); }
    static void Fields(FieldList<ERC20DecimalsExample>& f) { f.Inherit<GatewaySample>(); }

protected:
    Task<std::string> Answer(Settings s) const override;
};

TARVO_COMPONENT(ERC20DecimalsExample);

Task<std::string> ERC20DecimalsExample::Answer(Settings s) const {
    auto task = ERC20::Decimals(s.chain, s.network, s.erc20, s.rpc);
    // The wrapper delivers a BigInteger, hence str() and not std::to_string; a value of 18 gives
    // "Decimals: 18".
    const BigInteger decimals = co_await task;
    co_return "Decimals: " + decimals.str();
}

}  // namespace Tarvo
