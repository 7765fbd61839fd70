/*
 * Sends a fixed message and signature to the gateway and shows the address it derives from them;
 * no setting is used.
 */
#include "wallet/samples/GatewaySample.h"

namespace Tarvo {

// Who signed a fixed message with a fixed signature.
class VerifyExample : public GatewaySample {
public:
    static void Methods(MethodList<VerifyExample>& m) { m("OnRun", &VerifyExample::OnRun); }
    static void Fields(FieldList<VerifyExample>& f) { f.Inherit<GatewaySample>(); }

protected:
    Task<std::string> Answer(Settings s) const override;
};

TARVO_COMPONENT(VerifyExample);

Task<std::string> VerifyExample::Answer(Settings) const {
    // The two literals join into one string. It belongs to the message below: change either alone
    // and recovery no longer yields the signer's address.
    const std::string signature =
        "0xf63c93dc642a4839770b35abf9cb304ac2f1b5463d9a9abd87546feaa0af992e659cf087c433e45c45f6135cb819ab1922"
        "c6359dbb1b8c8d7a54141de2cd4beb1b";
    auto task = EVM::Verify("hello", signature);
    const EVM::Text address = co_await task;
    co_return "Verify Address: " + Shown(address);
}

}  // namespace Tarvo
