/*
 * Turns the key's address, the recipient and the token id into call data through the gateway, then
 * signs and broadcasts a call to the token contract.
 */
#include "wallet/gateway/ERC721.h"
#include "wallet/gateway/Web3PrivateKey.h"
#include "wallet/samples/GatewaySample.h"

namespace Tarvo {

// An ERC-721 transfer signed with the local key.
class Web3PrivateKeySend721Example : public GatewaySample {
public:
    static void Methods(MethodList<Web3PrivateKeySend721Example>& m) {
        m("OnRun", &Web3PrivateKeySend721Example::OnRun);
    }
    static void Fields(FieldList<Web3PrivateKeySend721Example>& f) { f.Inherit<GatewaySample>(); }

protected:
    Task<std::string> Answer(Settings s) const override;
};

TARVO_COMPONENT(Web3PrivateKeySend721Example);

Task<std::string> Web3PrivateKeySend721Example::Answer(Settings s) const {
    const std::string from = Web3PrivateKey::Address(s.privateKey);
    const std::string args = "[\"" + from + "\",\"" + s.to + "\",\"" + s.tokenId + "\"]";
    // ERC-721 has two safeTransferFrom overloads, one with an extra bytes argument, so the full
    // signature picks the three-argument form. The argument array must match it in count and
    // order.
    auto dataTask = EVM::CreateContractData(ERC721::abi, "safeTransferFrom(address,address,uint256)", args);
    const EVM::Text data = co_await dataTask;
    if (!data) co_return "Error: the gateway gave no call data";
    auto sendTask = SignAndBroadcast(s, s.erc721, "0", *data, "75000");
    const EVM::Text answer = co_await sendTask;
    co_return "Transaction: " + Shown(answer);
}

}  // namespace Tarvo
