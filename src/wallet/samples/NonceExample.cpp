/*
 * Asks the gateway for the configured account's nonce in one awaited call and returns it as the
 * sample's answer line; Shown turns the optional reply into text for it.
 */
#include "wallet/samples/GatewaySample.h"

namespace Tarvo {

// The account's next transaction nonce.
class NonceExample : public GatewaySample {
public:
    static void Methods(MethodList<NonceExample>& m) { m("OnRun", &NonceExample::OnRun); }
    static void Fields(FieldList<NonceExample>& f) { f.Inherit<GatewaySample>(); }

protected:
    Task<std::string> Answer(Settings s) const override;
};

TARVO_COMPONENT(NonceExample);

Task<std::string> NonceExample::Answer(Settings s) const {
    auto task = EVM::Nonce(s.chain, s.network, s.account, s.rpc);
    const EVM::Text nonce = co_await task;
    co_return "Nonce: " + Shown(nonce);
}

}  // namespace Tarvo
