/*
 * Looks up the metadata URI of the configured ERC-1155 token and returns it as a log line.
 */
#include "wallet/gateway/ERC1155.h"
#include "wallet/samples/GatewaySample.h"

namespace Tarvo {

// An ERC-1155 token's metadata address.
class ERC1155URIExample : public GatewaySample {
public:
    static void Methods(MethodList<ERC1155URIExample>& m) { m("OnRun", &ERC1155URIExample::OnRun); }
    static void Fields(FieldList<ERC1155URIExample>& f) { f.Inherit<GatewaySample>(); }

protected:
    Task<std::string> Answer(Settings s) const override;
};

TARVO_COMPONENT(ERC1155URIExample);

Task<std::string> ERC1155URIExample::Answer(Settings s) const {
    auto task = ERC1155::URI(s.chain, s.network, s.erc1155, s.tokenId, s.rpc);
    // The URI is optional: an absent one is logged as "(no answer)" and not as a failure.
    const EVM::Text uri = co_await task;
    co_return "URI: " + Shown(uri);
}

}  // namespace Tarvo
