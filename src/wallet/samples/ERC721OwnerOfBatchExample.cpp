/*
 * Looks up the owners of three fixed ERC-721 token ids with one request and joins them into one
 * log line.
 */
#include <vector>

#include "wallet/gateway/ERC721.h"
#include "wallet/samples/GatewaySample.h"

namespace Tarvo {

// The owners of several ERC-721 tokens in one multicall.
class ERC721OwnerOfBatchExample : public GatewaySample {
public:
    static void Methods(MethodList<ERC721OwnerOfBatchExample>& m) {
        m("OnRun", &ERC721OwnerOfBatchExample::OnRun);
    }
    static void Fields(FieldList<ERC721OwnerOfBatchExample>& f) { f.Inherit<GatewaySample>(); }

protected:
    Task<std::string> Answer(Settings s) const override;
};

TARVO_COMPONENT(ERC721OwnerOfBatchExample);

Task<std::string> ERC721OwnerOfBatchExample::Answer(Settings s) const {
    auto task = ERC721::OwnerOfBatch(s.chain, s.network, s.erc721, {"1", "2", "3"}, "", s.rpc);
    const std::vector<std::string> owners = co_await task;
    std::string line = "OwnerOfBatch: ";
    // The separator goes before each owner but the first, so none trails; with no owners the line
    // is just its prefix.
    for (std::size_t i = 0; i < owners.size(); ++i) line += (i ? ", " : "") + owners[i];
    co_return line;
}

}  // namespace Tarvo
