/*
 * Reads two ERC-1155 balances of the same account with one request and joins them into one log
 * line.
 */
#include <vector>

#include "platform/crypto/BigInteger.h"
#include "wallet/gateway/ERC1155.h"
#include "wallet/samples/GatewaySample.h"

namespace Tarvo {

// Several ERC-1155 balances in one call.
class ERC1155BalanceOfBatchExample : public GatewaySample {
public:
    static void Methods(MethodList<ERC1155BalanceOfBatchExample>& m) {
        m("OnRun", &ERC1155BalanceOfBatchExample::OnRun);
    }
    static void Fields(FieldList<ERC1155BalanceOfBatchExample>& f) { f.Inherit<GatewaySample>(); }

protected:
    Task<std::string> Answer(Settings s) const override;
};

TARVO_COMPONENT(ERC1155BalanceOfBatchExample);

Task<std::string> ERC1155BalanceOfBatchExample::Answer(Settings s) const {
    // Accounts and ids pair up by position, so the account is listed twice, once for each id.
    auto task =
        ERC1155::BalanceOfBatch(s.chain, s.network, s.erc1155, {s.account, s.account}, {"1", "2"}, s.rpc);
    const std::vector<BigInteger> values = co_await task;
    std::string line = "BalanceOfBatch: ";
    // Balances 5 and 0 give "BalanceOfBatch: 5, 0"; an empty result leaves the bare prefix.
    for (std::size_t i = 0; i < values.size(); ++i) line += (i ? ", " : "") + values[i].str();
    co_return line;
}

}  // namespace Tarvo
