/*
 * Has the gateway encode a call of a contract function and returns the resulting data as a log
 * line; no setting is read, so the parameter stays unnamed.
 */
#include "wallet/samples/GatewaySample.h"

namespace Tarvo {

// Call data for a function of an inline one-function interface.
class CreateContractDataExample : public GatewaySample {
public:
    static void Methods(MethodList<CreateContractDataExample>& m) {
        m("OnRun", &CreateContractDataExample::OnRun);
    }
    static void Fields(FieldList<CreateContractDataExample>& f) { f.Inherit<GatewaySample>(); }

protected:
    Task<std::string> Answer(Settings s) const override;
};

TARVO_COMPONENT(CreateContractDataExample);

Task<std::string> CreateContractDataExample::Answer(Settings) const {
    const std::string abi =
        R"([{"inputs":[{"internalType":"uint256","name":"_myArg","type":"uint256"}],"name":"addTotal",)"
        R"("outputs":[],"stateMutability":"nonpayable","type":"function"}])";
    // The function name must match the one in the interface above. Arguments form a JSON array of
    // texts, here ["1"] for the uint256.
    auto task = EVM::CreateContractData(abi, "addTotal", R"(["1"])");
    const EVM::Text data = co_await task;
    co_return "Contract Data: " + Shown(data);
}

}  // namespace Tarvo
