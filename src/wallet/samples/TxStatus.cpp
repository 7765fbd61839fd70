#include "wallet/samples/GatewaySample.h"

namespace Tarvo {

// The status of a fixed transaction hash (the development chain's first deployment).
class TxStatus : public GatewaySample {
public:
    // The development chain's first transaction (the ERC-20 deployment); its hash is the same on every start.
    std::string transaction = "0xa01fac0be3db1b97935878d19adc26fb2e9658103b6c249d9533d0a683378907";
    static void Methods(MethodList<TxStatus>& m) { m("OnRun", &TxStatus::OnRun); }
    static void Fields(FieldList<TxStatus>& f) {
        f.Inherit<GatewaySample>()("transaction", &TxStatus::transaction);
    }

protected:
    Task<std::string> Answer(Settings s) const override;
};

TARVO_COMPONENT(TxStatus);

Task<std::string> TxStatus::Answer(Settings s) const {
    auto task = EVM::TxStatus(s.chain, s.network, transaction, s.rpc);
    const EVM::Text status = co_await task;
    co_return "Transaction Status: " + Shown(status);
}

}  // namespace Tarvo
