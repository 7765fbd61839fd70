/*
 * Requests one page of an account's ERC-721 tokens and hands the first record to GatewaySample as
 * the log line.
 */
#include "wallet/samples/GatewaySample.h"
#include "wallet/samples/TokenRecord.h"

namespace Tarvo {

// Lists the account's ERC-721 tokens, 500 a page, and logs the first.
class AllErc721Example : public GatewaySample {
public:
    static void Methods(MethodList<AllErc721Example>& m) { m("OnRun", &AllErc721Example::OnRun); }
    static void Fields(FieldList<AllErc721Example>& f) { f.Inherit<GatewaySample>(); }

protected:
    Task<std::string> Answer(Settings s) const override;
};

TARVO_COMPONENT(AllErc721Example);

Task<std::string> AllErc721Example::Answer(Settings s) const {
    // A single request is enough here: tokens past the first 500 would not change the line.
    auto task = EVM::AllErc721(s.chain, s.network, s.account, "", 500, 0);
    const EVM::Text answer = co_await task;
    co_return FirstRecord(answer);
}

}  // namespace Tarvo
