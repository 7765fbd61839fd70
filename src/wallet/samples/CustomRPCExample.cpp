/*
 * Reads the account's native balance and returns a line that names the node address along with the
 * result.
 */
#include "wallet/samples/GatewaySample.h"

namespace Tarvo {

// A balance read through an explicit node address (the `rpc` setting).
class CustomRPCExample : public GatewaySample {
public:
    static void Methods(MethodList<CustomRPCExample>& m) { m("OnRun", &CustomRPCExample::OnRun); }
    static void Fields(FieldList<CustomRPCExample>& f) { f.Inherit<GatewaySample>(); }

protected:
    Task<std::string> Answer(Settings s) const override;
};

TARVO_COMPONENT(CustomRPCExample);

Task<std::string> CustomRPCExample::Answer(Settings s) const {
    // The request is the same as in EthBalanceOfExample; the difference is that the line shows
    // which node was set.
    auto task = EVM::BalanceOf(s.chain, s.network, s.account, s.rpc);
    const EVM::Text balance = co_await task;
    co_return "Balance through " + s.rpc + ": " + Shown(balance);
}

}  // namespace Tarvo
