/*
 * Reads the account's balance of the sample ERC-20 token and returns it as a log line.
 */
#include "platform/crypto/BigInteger.h"
#include "wallet/gateway/ERC20.h"
#include "wallet/samples/GatewaySample.h"

namespace Tarvo {

// An ERC-20 balance.
class ERC20BalanceOfExample : public GatewaySample {
public:
    static void Methods(MethodList<ERC20BalanceOfExample>& m) { m("OnRun", &ERC20BalanceOfExample::OnRun); }
    static void Fields(FieldList<ERC20BalanceOfExample>& f) { f.Inherit<GatewaySample>(); }

protected:
    Task<std::string> Answer(Settings s) const override;
};

TARVO_COMPONENT(ERC20BalanceOfExample);

Task<std::string> ERC20BalanceOfExample::Answer(Settings s) const {
    auto task = ERC20::BalanceOf(s.chain, s.network, s.erc20, s.account, s.rpc);
    const BigInteger balance = co_await task;
    // The number is printed as received, with no scaling by the token's decimals, which
    // ERC20DecimalsExample reads separately.
    co_return "Balance Of: " + balance.str();
}

}  // namespace Tarvo
