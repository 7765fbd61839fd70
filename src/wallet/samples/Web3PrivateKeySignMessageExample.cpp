/*
 * Signs a fixed message with the configured key and returns the signature as the answer line.
 */
#include "wallet/gateway/Web3PrivateKey.h"
#include "wallet/samples/GatewaySample.h"

namespace Tarvo {

// The local key's signature of hello.
class Web3PrivateKeySignMessageExample : public GatewaySample {
public:
    static void Methods(MethodList<Web3PrivateKeySignMessageExample>& m) {
        m("OnRun", &Web3PrivateKeySignMessageExample::OnRun);
    }
    static void Fields(FieldList<Web3PrivateKeySignMessageExample>& f) { f.Inherit<GatewaySample>(); }

protected:
    Task<std::string> Answer(Settings s) const override;
};

TARVO_COMPONENT(Web3PrivateKeySignMessageExample);

// Nothing is awaited here; co_return alone makes this a coroutine, which the Task return type of
// Answer calls for.
Task<std::string> Web3PrivateKeySignMessageExample::Answer(Settings s) const {
    co_return "Signature: " + Web3PrivateKey::Sign(s.privateKey, "hello");
}

}  // namespace Tarvo
