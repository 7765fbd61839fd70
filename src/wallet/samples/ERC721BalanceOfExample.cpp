/*
 * Counts the account's tokens in the sample ERC-721 contract and returns the count as a log line.
 */
#include "wallet/gateway/ERC721.h"
#include "wallet/samples/GatewaySample.h"

namespace Tarvo {

// How many ERC-721 tokens the account holds.
class ERC721BalanceOfExample : public GatewaySample {
public:
    static void Methods(MethodList<ERC721BalanceOfExample>& m) { m("OnRun", &ERC721BalanceOfExample::OnRun); }
    static void Fields(FieldList<ERC721BalanceOfExample>& f) { f.Inherit<GatewaySample>(); }

protected:
    Task<std::string> Answer(Settings s) const override;
};

TARVO_COMPONENT(ERC721BalanceOfExample);

Task<std::string> ERC721BalanceOfExample::Answer(Settings s) const {
    auto task = ERC721::BalanceOf(s.chain, s.network, s.erc721, s.account, s.rpc);
    // The count is an int, unlike the BigInteger of the ERC-20 and ERC-1155 balances, so
    // std::to_string formats it.
    const int balance = co_await task;
    co_return "Balance Of: " + std::to_string(balance);
}

}  // namespace Tarvo
