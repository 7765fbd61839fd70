/*
 * Looks up the metadata URI of the configured ERC-721 token and returns it as a log line.
 */
#include "wallet/gateway/ERC721.h"
#include "wallet/samples/GatewaySample.h"

namespace Tarvo {

// An ERC-721 token's metadata address.
class ERC721URIExample : public GatewaySample {
public:
    static void Methods(MethodList<ERC721URIExample>& m) { m("OnRun", &ERC721URIExample::OnRun); }
    static void Fields(FieldList<ERC721URIExample>& f) { f.Inherit<GatewaySample>(); }

protected:
    Task<std::string> Answer(Settings s) const override;
};

TARVO_COMPONENT(ERC721URIExample);

Task<std::string> ERC721URIExample::Answer(Settings s) const {
    // The token id stays text on its way out, so no built-in integer range limits it here.
    auto task = ERC721::URI(s.chain, s.network, s.erc721, s.tokenId, s.rpc);
    const EVM::Text uri = co_await task;
    co_return "URI: " + Shown(uri);
}

}  // namespace Tarvo
