/*
 * Reads the name of the sample ERC-20 contract and returns it as a log line.
 */
#include "wallet/gateway/ERC20.h"
#include "wallet/samples/GatewaySample.h"

namespace Tarvo {

// An ERC-20 token's name.
class ERC20NameExample : public GatewaySample {
public:
    static void Methods(MethodList<ERC20NameExample>& m) { m("OnRun", &ERC20NameExample::OnRun); }
    static void Fields(FieldList<ERC20NameExample>& f) { f.Inherit<GatewaySample>(); }

protected:
    Task<std::string> Answer(Settings s) const override;
};

TARVO_COMPONENT(ERC20NameExample);

Task<std::string> ERC20NameExample::Answer(Settings s) const {
    auto task = ERC20::Name(s.chain, s.network, s.erc20, s.rpc);
    // The name is optional text, so Shown supplies "(no answer)" when there is none.
    const EVM::Text name = co_await task;
    co_return "Name: " + Shown(name);
}

}  // namespace Tarvo
