/*
 * Reads the account's native coin balance and returns it as a log line.
 */
#include "wallet/samples/GatewaySample.h"

namespace Tarvo {

// The account's native balance in the smallest unit.
class EthBalanceOfExample : public GatewaySample {
public:
    static void Methods(MethodList<EthBalanceOfExample>& m) { m("OnRun", &EthBalanceOfExample::OnRun); }
    static void Fields(FieldList<EthBalanceOfExample>& f) { f.Inherit<GatewaySample>(); }

protected:
    Task<std::string> Answer(Settings s) const override;
};

TARVO_COMPONENT(EthBalanceOfExample);

Task<std::string> EthBalanceOfExample::Answer(Settings s) const {
    auto task = EVM::BalanceOf(s.chain, s.network, s.account, s.rpc);
    // The balance stays text and is never parsed, so it is logged exactly as it came, or as "(no
    // answer)".
    const EVM::Text balance = co_await task;
    co_return "Balance: " + Shown(balance);
}

}  // namespace Tarvo
