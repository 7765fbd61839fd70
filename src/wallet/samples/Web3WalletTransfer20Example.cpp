/*
 * Collects call data and a chain id from the gateway, then asks the wallet page to send the token
 * transfer; both must arrive before the page is involved.
 */
#include "wallet/gateway/ERC20.h"
#include "wallet/gateway/Web3Wallet.h"
#include "wallet/samples/GatewaySample.h"

namespace Tarvo {

// An ERC-20 transfer through the wallet page.
class Web3WalletTransfer20Example : public GatewaySample {
public:
    static void Methods(MethodList<Web3WalletTransfer20Example>& m) {
        m("OnRun", &Web3WalletTransfer20Example::OnRun);
    }
    static void Fields(FieldList<Web3WalletTransfer20Example>& f) { f.Inherit<GatewaySample>(); }

protected:
    Task<std::string> Answer(Settings s) const override;
};

TARVO_COMPONENT(Web3WalletTransfer20Example);

Task<std::string> Web3WalletTransfer20Example::Answer(Settings s) const {
    // Recipient and amount are both quoted as strings: to 0xab and amount 5 give ["0xab","5"].
    const std::string args = "[\"" + s.to + "\",\"" + s.amount + "\"]";
    auto dataTask = EVM::CreateContractData(ERC20::abi, "transfer", args);
    const EVM::Text data = co_await dataTask;
    auto chainIdTask = EVM::ChainId(s.chain, s.network, s.rpc);
    const EVM::Text chainId = co_await chainIdTask;
    if (!data || !chainId) co_return "Error: the gateway gave no call data or chain id";
    // The transaction goes to the token contract with zero native value; the real recipient and
    // the token amount are in the call data.
    auto task = Web3Wallet::SendTransaction(*chainId, s.erc20, "0", *data, "75000", "", s.alive);
    const std::string hash = co_await task;
    co_return "Transaction: " + hash;
}

}  // namespace Tarvo
