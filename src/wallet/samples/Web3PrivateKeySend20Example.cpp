/*
 * Encodes the transfer through the gateway first, then signs and broadcasts it; without call data
 * nothing is sent.
 */
#include "wallet/gateway/ERC20.h"
#include "wallet/samples/GatewaySample.h"

namespace Tarvo {

// An ERC-20 transfer signed with the local key.
class Web3PrivateKeySend20Example : public GatewaySample {
public:
    static void Methods(MethodList<Web3PrivateKeySend20Example>& m) {
        m("OnRun", &Web3PrivateKeySend20Example::OnRun);
    }
    static void Fields(FieldList<Web3PrivateKeySend20Example>& f) { f.Inherit<GatewaySample>(); }

protected:
    Task<std::string> Answer(Settings s) const override;
};

TARVO_COMPONENT(Web3PrivateKeySend20Example);

Task<std::string> Web3PrivateKeySend20Example::Answer(Settings s) const {
    // ERC-20 transfer takes no sender, because the contract debits whoever signed. The amount goes
    // in unconverted, so 5 means five of the token's smallest units.
    const std::string args = "[\"" + s.to + "\",\"" + s.amount + "\"]";
    auto dataTask = EVM::CreateContractData(ERC20::abi, "transfer", args);
    const EVM::Text data = co_await dataTask;
    if (!data) co_return "Error: the gateway gave no call data";
    // The native value is zero; the token amount is inside the call data.
    auto sendTask = SignAndBroadcast(s, s.erc20, "0", *data, "75000");
    const EVM::Text answer = co_await sendTask;
    co_return "Transaction: " + Shown(answer);
}

}  // namespace Tarvo
