/*
 * Reads the account's balance of one ERC-1155 token id and returns it as a log line.
 */
#include "platform/crypto/BigInteger.h"
#include "wallet/gateway/ERC1155.h"
#include "wallet/samples/GatewaySample.h"

namespace Tarvo {

// One ERC-1155 balance.
class ERC1155BalanceOfExample : public GatewaySample {
public:
    static void Methods(MethodList<ERC1155BalanceOfExample>& m) {
        m("OnRun", &ERC1155BalanceOfExample::OnRun);
    }
    static void Fields(FieldList<ERC1155BalanceOfExample>& f) { f.Inherit<GatewaySample>(); }

protected:
    Task<std::string> Answer(Settings s) const override;
};

TARVO_COMPONENT(ERC1155BalanceOfExample);

Task<std::string> ERC1155BalanceOfExample::Answer(Settings s) const {
    auto task = ERC1155::BalanceOf(s.chain, s.network, s.erc1155, s.account, s.tokenId, s.rpc);
    // The balance is kept as a BigInteger because ERC-1155 amounts are 256-bit and can exceed the
    // built-in integer types.
    const BigInteger balance = co_await task;
    co_return "BalanceOf: " + balance.str();
}

}  // namespace Tarvo
