/*
 * Looks up who owns the configured ERC-721 token and returns the address as a log line.
 */
#include "wallet/gateway/ERC721.h"
#include "wallet/samples/GatewaySample.h"

namespace Tarvo {

// The owner of one ERC-721 token.
class ERC721OwnerOfExample : public GatewaySample {
public:
    static void Methods(MethodList<ERC721OwnerOfExample>& m) { m("OnRun", &ERC721OwnerOfExample::OnRun); }
    static void Fields(FieldList<ERC721OwnerOfExample>& f) { f.Inherit<GatewaySample>(); }

protected:
    Task<std::string> Answer(Settings s) const override;
};

TARVO_COMPONENT(ERC721OwnerOfExample);

Task<std::string> ERC721OwnerOfExample::Answer(Settings s) const {
    auto task = ERC721::OwnerOf(s.chain, s.network, s.erc721, s.tokenId, s.rpc);
    // The owner is optional text, so a missing one is logged as "(no answer)".
    const EVM::Text owner = co_await task;
    co_return "Owner Of: " + Shown(owner);
}

}  // namespace Tarvo
