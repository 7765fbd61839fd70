/*
 * Reads the ticker symbol of the sample ERC-20 contract and returns it as a log line.
 */
#include "wallet/gateway/ERC20.h"
#include "wallet/samples/GatewaySample.h"

namespace Tarvo {

// An ERC-20 token's symbol.
class ERC20SymbolExample : public GatewaySample {
public:
    static void Methods(MethodList<ERC20SymbolExample>& m) { m("OnRun", &ERC20SymbolExample::OnRun); }
    static void Fields(FieldList<ERC20SymbolExample>& f) { f.Inherit<GatewaySample>(); }

protected:
    Task<std::string> Answer(Settings s) const override;
};

TARVO_COMPONENT(ERC20SymbolExample);

Task<std::string> ERC20SymbolExample::Answer(Settings s) const {
    // CustomCallExample reads the same function through a hand-written interface; here the wrapper
    // needs none.
    auto task = ERC20::Symbol(s.chain, s.network, s.erc20, s.rpc);
    const EVM::Text symbol = co_await task;
    co_return "Symbol: " + Shown(symbol);
}

}  // namespace Tarvo
