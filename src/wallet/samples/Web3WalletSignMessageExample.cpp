/*
 * Passes a fixed message to the wallet page, waits for the reply and returns it as the answer
 * line.
 */
#include "wallet/gateway/Web3Wallet.h"
#include "wallet/samples/GatewaySample.h"

namespace Tarvo {

// The wallet page's signature of hello.
class Web3WalletSignMessageExample : public GatewaySample {
public:
    static void Methods(MethodList<Web3WalletSignMessageExample>& m) {
        m("OnRun", &Web3WalletSignMessageExample::OnRun);
    }
    static void Fields(FieldList<Web3WalletSignMessageExample>& f) { f.Inherit<GatewaySample>(); }

protected:
    Task<std::string> Answer(Settings s) const override;
};

TARVO_COMPONENT(Web3WalletSignMessageExample);

Task<std::string> Web3WalletSignMessageExample::Answer(Settings s) const {
    auto task = Web3Wallet::Sign("hello", s.alive);
    // The reply is a plain string, not an optional, so it is appended as it comes, without Shown.
    const std::string signature = co_await task;
    co_return "Signature: " + signature;
}

}  // namespace Tarvo
