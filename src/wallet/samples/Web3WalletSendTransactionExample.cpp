/*
 * Looks up the chain id at the gateway, then has the wallet page send the configured amount to the
 * recipient and returns the page's reply.
 */
#include "wallet/gateway/Web3Wallet.h"
#include "wallet/samples/GatewaySample.h"

namespace Tarvo {

// A native-currency transfer through the wallet page.
class Web3WalletSendTransactionExample : public GatewaySample {
public:
    static void Methods(MethodList<Web3WalletSendTransactionExample>& m) {
        m("OnRun", &Web3WalletSendTransactionExample::OnRun);
    }
    static void Fields(FieldList<Web3WalletSendTransactionExample>& f) { f.Inherit<GatewaySample>(); }

protected:
    Task<std::string> Answer(Settings s) const override;
};

TARVO_COMPONENT(Web3WalletSendTransactionExample);

Task<std::string> Web3WalletSendTransactionExample::Answer(Settings s) const {
    auto chainIdTask = EVM::ChainId(s.chain, s.network, s.rpc);
    const EVM::Text chainId = co_await chainIdTask;
    // Without a gateway answer the chain id falls back to 1, Ethereum mainnet, and the request
    // still goes out.
    auto task = Web3Wallet::SendTransaction(chainId.value_or("1"), s.to, s.amount, "", "", "", s.alive);
    const std::string hash = co_await task;
    co_return "Transaction: " + hash;
}

}  // namespace Tarvo
