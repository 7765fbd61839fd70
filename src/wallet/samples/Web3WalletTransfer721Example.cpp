/*
 * Encodes a token transfer from a locally written interface description, then submits it through
 * the wallet page. The connected account, the call data and the chain id must all be present
 * before the page is asked.
 */
#include "wallet/WalletAccount.h"
#include "wallet/gateway/Web3Wallet.h"
#include "wallet/samples/GatewaySample.h"

namespace Tarvo {

// An ERC-721 transfer through the wallet page, from and to the connected account, with an inline interface.
class Web3WalletTransfer721Example : public GatewaySample {
public:
    static void Methods(MethodList<Web3WalletTransfer721Example>& m) {
        m("OnRun", &Web3WalletTransfer721Example::OnRun);
    }
    static void Fields(FieldList<Web3WalletTransfer721Example>& f) { f.Inherit<GatewaySample>(); }

protected:
    Task<std::string> Answer(Settings s) const override;
};

TARVO_COMPONENT(Web3WalletTransfer721Example);

Task<std::string> Web3WalletTransfer721Example::Answer(Settings s) const {
    const std::string connected = WalletAccount::Connected();
    if (connected.empty()) co_return "no connected account: sign in first";
    // The raw literals join into one JSON array with a single function. As just one
    // safeTransferFrom is described, the bare name below is unambiguous, and its three inputs fix
    // the order of the arguments.
    const std::string abi =
        R"([{"inputs":[{"internalType":"address","name":"from","type":"address"},)"
        R"({"internalType":"address","name":"to","type":"address"},)"
        R"({"internalType":"uint256","name":"tokenId","type":"uint256"}],"name":"safeTransferFrom",)"
        R"("outputs":[],"stateMutability":"nonpayable","type":"function"}])";
    // The connected account is both sender and recipient, so the token changes no hands.
    const std::string args = "[\"" + connected + "\",\"" + connected + "\",\"" + s.tokenId + "\"]";
    auto dataTask = EVM::CreateContractData(abi, "safeTransferFrom", args);
    const EVM::Text data = co_await dataTask;
    auto chainIdTask = EVM::ChainId(s.chain, s.network, s.rpc);
    const EVM::Text chainId = co_await chainIdTask;
    if (!data || !chainId) co_return "Error: the gateway gave no call data or chain id";
    auto task = Web3Wallet::SendTransaction(*chainId, s.erc721, "0", *data, "75000", "", s.alive);
    const std::string hash = co_await task;
    co_return "Transaction: " + hash;
}

}  // namespace Tarvo
