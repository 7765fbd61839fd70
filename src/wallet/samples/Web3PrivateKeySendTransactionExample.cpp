/*
 * Sends the configured amount straight to the recipient in a single sign-and-broadcast step, with
 * no contract involved.
 */
#include "wallet/samples/GatewaySample.h"

namespace Tarvo {

// A native-currency transfer signed with the local key.
class Web3PrivateKeySendTransactionExample : public GatewaySample {
public:
    static void Methods(MethodList<Web3PrivateKeySendTransactionExample>& m) {
        m("OnRun", &Web3PrivateKeySendTransactionExample::OnRun);
    }
    static void Fields(FieldList<Web3PrivateKeySendTransactionExample>& f) { f.Inherit<GatewaySample>(); }

protected:
    Task<std::string> Answer(Settings s) const override;
};

TARVO_COMPONENT(Web3PrivateKeySendTransactionExample);

Task<std::string> Web3PrivateKeySendTransactionExample::Answer(Settings s) const {
    // Empty call data makes this a plain transfer, for which 21000 gas is Ethereum's base cost; a
    // recipient contract that runs code would need more.
    auto sendTask = SignAndBroadcast(s, s.to, s.amount, "", "21000");
    const EVM::Text answer = co_await sendTask;
    co_return "Transaction: " + Shown(answer);
}

}  // namespace Tarvo
