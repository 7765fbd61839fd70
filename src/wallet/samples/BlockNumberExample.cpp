/*
 * Asks the gateway for the current block number and returns it as a line for GatewaySample to log.
 */
#include "wallet/samples/GatewaySample.h"

namespace Tarvo {

// The chain's latest block number.
class BlockNumberExample : public GatewaySample {
public:
    static void Methods(MethodList<BlockNumberExample>& m) { m("OnRun", &BlockNumberExample::OnRun); }
    static void Fields(FieldList<BlockNumberExample>& f) { f.Inherit<GatewaySample>(); }

protected:
    Task<std::string> Answer(Settings s) const override;
};

TARVO_COMPONENT(BlockNumberExample);

Task<std::string> BlockNumberExample::Answer(Settings s) const {
    auto task = EVM::BlockNumber(s.chain, s.network, s.rpc);
    // The result is a plain int with no empty state, so Shown is not needed.
    const int block = co_await task;
    co_return "Block Number: " + std::to_string(block);
}

}  // namespace Tarvo
