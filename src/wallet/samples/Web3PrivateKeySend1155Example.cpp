/*
 * Has the gateway encode a token transfer as call data, then hands that to SignAndBroadcast, which
 * is addressed to the token contract rather than to the recipient.
 */
#include "wallet/gateway/ERC1155.h"
#include "wallet/gateway/Web3PrivateKey.h"
#include "wallet/samples/GatewaySample.h"

namespace Tarvo {

// An ERC-1155 transfer signed with the local key.
class Web3PrivateKeySend1155Example : public GatewaySample {
public:
    static void Methods(MethodList<Web3PrivateKeySend1155Example>& m) {
        m("OnRun", &Web3PrivateKeySend1155Example::OnRun);
    }
    static void Fields(FieldList<Web3PrivateKeySend1155Example>& f) { f.Inherit<GatewaySample>(); }

protected:
    Task<std::string> Answer(Settings s) const override;
};

TARVO_COMPONENT(Web3PrivateKeySend1155Example);

Task<std::string> Web3PrivateKeySend1155Example::Answer(Settings s) const {
    const std::string from = Web3PrivateKey::Address(s.privateKey);
    // The order is sender, recipient, token id, quantity 1 and empty bytes, written 0x. The sender
    // comes from the signing key, since ERC-1155 lets only the holder or an approved operator move
    // tokens.
    const std::string args = "[\"" + from + "\",\"" + s.to + "\",\"" + s.tokenId + "\",\"1\",\"0x\"]";
    auto dataTask = EVM::CreateContractData(ERC1155::abi, "safeTransferFrom", args);
    const EVM::Text data = co_await dataTask;
    if (!data) co_return "Error: the gateway gave no call data";
    auto sendTask = SignAndBroadcast(s, s.erc1155, "0", *data, "75000");
    const EVM::Text answer = co_await sendTask;
    co_return "Transaction: " + Shown(answer);
}

}  // namespace Tarvo
