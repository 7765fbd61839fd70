#include <nlohmann/json.hpp>

#include "platform/http/HttpTask.h"
#include "platform/system/Browser.h"
#include "platform/system/JsonText.h"
#include "platform/system/Log.h"
#include "wallet/gateway/ERC1155.h"
#include "wallet/samples/GatewaySample.h"

namespace Tarvo {

// An ERC-1155 token's metadata, read from its address when that is a web one, and the image it names.
class ImportNFTTextureExample : public GatewaySample {
public:
    static void Methods(MethodList<ImportNFTTextureExample>& m) {
        m("OnRun", &ImportNFTTextureExample::OnRun);
    }
    static void Fields(FieldList<ImportNFTTextureExample>& f) { f.Inherit<GatewaySample>(); }

protected:
    Task<std::string> Answer(Settings s) const override;
};

TARVO_COMPONENT(ImportNFTTextureExample);

Task<std::string> ImportNFTTextureExample::Answer(Settings s) const {
    auto uriTask = ERC1155::URI(s.chain, s.network, s.erc1155, s.tokenId, s.rpc);
    const EVM::Text uri = co_await uriTask;
    Log::Write("ImportNFTTextureExample: uri: " + Shown(uri));
    // Only web addresses are fetched; an ipfs: or file: address is shown and left alone.
    if (!uri || !IsWebAddress(*uri)) co_return "no web address to read the metadata from";
    auto metaTask = SendAsync(HttpRequest::Get(*uri));
    const HttpResponse meta = co_await metaTask;
    const auto parsed = JsonText::Parse(meta.Text(), "token metadata", nullptr, 16);
    const nlohmann::json json = parsed ? *parsed : nlohmann::json();
    if (!json.is_object() || !json.contains("image") || !json["image"].is_string())
        co_return "the metadata names no image";
    co_return "imageUri: " + SafeText::ForLog(json["image"].get<std::string>());
}

}  // namespace Tarvo
