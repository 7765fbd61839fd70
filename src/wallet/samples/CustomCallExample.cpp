/*
 * Calls a view function on the ERC-20 sample contract through an interface written in the code,
 * and returns the answer as a log line.
 */
#include "wallet/samples/GatewaySample.h"

namespace Tarvo {

// A read-only call of a contract through an inline interface, with no arguments.
class CustomCallExample : public GatewaySample {
public:
    static void Methods(MethodList<CustomCallExample>& m) { m("OnRun", &CustomCallExample::OnRun); }
    static void Fields(FieldList<CustomCallExample>& f) { f.Inherit<GatewaySample>(); }

protected:
    Task<std::string> Answer(Settings s) const override;
};

TARVO_COMPONENT(CustomCallExample);

Task<std::string> CustomCallExample::Answer(Settings s) const {
    const std::string abi =
        R"([{"inputs":[],"name":"symbol","outputs":[{"internalType":"string","name":"","type":"string"}],)"
        R"("stateMutability":"view","type":"function"}])";
    // The method name must match the interface's entry, and "[]" is the empty JSON argument list
    // that its empty inputs call for.
    auto task = EVM::Call(s.chain, s.network, s.erc20, abi, "symbol", "[]", s.rpc);
    const EVM::Text answer = co_await task;
    co_return "Call: " + Shown(answer);
}

}  // namespace Tarvo
