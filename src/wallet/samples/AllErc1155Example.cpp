/*
 * Requests one page of an account's ERC-1155 tokens and turns the reply into the line that
 * GatewaySample logs.
 */
#include <nlohmann/json.hpp>

#include "wallet/samples/GatewaySample.h"
#include "wallet/samples/TokenRecord.h"

namespace Tarvo {

// Lists the account's ERC-1155 tokens, 500 a page, and logs the first.
class AllErc1155Example : public GatewaySample {
public:
    static void Methods(MethodList<AllErc1155Example>& m) { m("OnRun", &AllErc1155Example::OnRun); }
    static void Fields(FieldList<AllErc1155Example>& f) { f.Inherit<GatewaySample>(); }

protected:
    Task<std::string> Answer(Settings s) const override;
};

TARVO_COMPONENT(AllErc1155Example);

Task<std::string> AllErc1155Example::Answer(Settings s) const {
    // No later page is requested, since the line needs just the first record. FirstRecord receives
    // the answer still optional.
    auto task = EVM::AllErc1155(s.chain, s.network, s.account, "", 500, 0);
    const EVM::Text answer = co_await task;
    co_return FirstRecord(answer);
}

}  // namespace Tarvo
