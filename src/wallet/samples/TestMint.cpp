#include "platform/http/HttpForm.h"
#include "platform/http/HttpTask.h"
#include "wallet/samples/GatewaySample.h"

namespace Tarvo {

// A mint form posted to the gateway with a general HTTP client; the reply as it came.
class TestMint : public GatewaySample {
public:
    static void Methods(MethodList<TestMint>& m) { m("OnRun", &TestMint::OnRun); }
    static void Fields(FieldList<TestMint>& f) { f.Inherit<GatewaySample>(); }

protected:
    Task<std::string> Answer(Settings s) const override;
};

TARVO_COMPONENT(TestMint);

Task<std::string> TestMint::Answer(Settings s) const {
    HttpForm form;
    form.AddField("chain", s.chain);
    form.AddField("network", s.network);
    form.AddField("account", s.account);
    form.AddField("to", s.to);
    form.AddField("cid", "QmTarvoDevCard");
    auto task = SendAsync(HttpRequest::PostForm(EVM::host + "/createMintNFTTransaction", form));
    const HttpResponse reply = co_await task;
    co_return "Response: " + reply.Text();
}

}  // namespace Tarvo
