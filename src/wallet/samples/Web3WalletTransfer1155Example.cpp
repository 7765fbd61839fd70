/*
 * Builds token transfer call data at the gateway and submits it through the wallet page, after
 * checking that an account is connected. That check comes first because the account is part of the
 * encoded arguments.
 */
#include "wallet/WalletAccount.h"
#include "wallet/gateway/ERC1155.h"
#include "wallet/gateway/Web3Wallet.h"
#include "wallet/samples/GatewaySample.h"

namespace Tarvo {

// An ERC-1155 transfer through the wallet page, from and to the connected account.
class Web3WalletTransfer1155Example : public GatewaySample {
public:
    static void Methods(MethodList<Web3WalletTransfer1155Example>& m) {
        m("OnRun", &Web3WalletTransfer1155Example::OnRun);
    }
    static void Fields(FieldList<Web3WalletTransfer1155Example>& f) { f.Inherit<GatewaySample>(); }

protected:
    Task<std::string> Answer(Settings s) const override;
};

TARVO_COMPONENT(Web3WalletTransfer1155Example);

Task<std::string> Web3WalletTransfer1155Example::Answer(Settings s) const {
    const std::string connected = WalletAccount::Connected();
    if (connected.empty()) co_return "no connected account: sign in first";
    // Sender and recipient are the same account, so one unit of the token moves to its own holder
    // and the balance stays as it was.
    const std::string args =
        "[\"" + connected + "\",\"" + connected + "\",\"" + s.tokenId + "\",\"1\",\"0x\"]";
    auto dataTask = EVM::CreateContractData(ERC1155::abi, "safeTransferFrom", args);
    const EVM::Text data = co_await dataTask;
    auto chainIdTask = EVM::ChainId(s.chain, s.network, s.rpc);
    const EVM::Text chainId = co_await chainIdTask;
    // Both replies are dereferenced in the send below, so either one missing ends the run before
    // the wallet page is asked.
    if (!data || !chainId) co_return "Error: the gateway gave no call data or chain id";
    auto task = Web3Wallet::SendTransaction(*chainId, s.erc1155, "0", *data, "75000", "", s.alive);
    const std::string hash = co_await task;
    co_return "Transaction: " + hash;
}

}  // namespace Tarvo
