/*
 * Runs a mint in dependent steps: the key gives the sender, the gateway gives chain id, gas price
 * and call data, then builds a transaction that is signed locally and passed back with its
 * signature. Each step awaits the one before, and a missing reply ends the run before anything is
 * signed.
 */
#include "platform/system/Browser.h"
#include "wallet/WalletAccount.h"
#include "wallet/gateway/ERC20.h"
#include "wallet/gateway/Web3PrivateKey.h"
#include "wallet/samples/GatewaySample.h"

namespace Tarvo {

namespace {

const std::string& ERC20Transfer() { return ERC20::abi; }

}  // namespace

// The local-key mint: call data, a transaction signed here, the gateway's mint; opens the explorer page of a
// hash.
class Web3MintExample : public GatewaySample {
public:
    static void Methods(MethodList<Web3MintExample>& m) { m("OnRun", &Web3MintExample::OnRun); }
    static void Fields(FieldList<Web3MintExample>& f) { f.Inherit<GatewaySample>(); }

protected:
    Task<std::string> Answer(Settings s) const override;
};

TARVO_COMPONENT(Web3MintExample);

Task<std::string> Web3MintExample::Answer(Settings s) const {
    const std::string from = Web3PrivateKey::Address(s.privateKey);
    auto chainIdTask = EVM::ChainId(s.chain, s.network, s.rpc);
    const EVM::Text chainId = co_await chainIdTask;
    auto gasPriceTask = EVM::GasPrice(s.chain, s.network, s.rpc);
    const EVM::Text gasPrice = co_await gasPriceTask;
    // Arguments travel as a JSON array of strings: to 0xab and amount 5 give ["0xab","5"].
    auto dataTask =
        EVM::CreateContractData(ERC20Transfer(), "transfer", "[\"" + s.to + "\",\"" + s.amount + "\"]");
    const EVM::Text data = co_await dataTask;
    // All three optionals are dereferenced below, so one empty reply must stop here.
    if (!chainId || !gasPrice || !data)
        co_return "Error: the gateway gave no chain id, gas price or call data";
    auto createTask =
        EVM::CreateTransaction(s.chain, s.network, from, s.erc20, "0", *data, *gasPrice, "75000", s.rpc);
    const EVM::Text transaction = co_await createTask;
    if (!transaction) co_return "Error: the gateway built no transaction";
    const std::string signature = Web3PrivateKey::SignTransaction(s.privateKey, *transaction, *chainId);
    // Sender, contract, data, gas price and gas limit repeat what CreateTransaction received,
    // because the signature was made over that transaction.
    auto mintTask = EVM::MintNFTTransaction(s.chain, s.network, from, s.erc20, "0", "", *data, signature,
                                            *gasPrice, "75000", s.rpc);
    const EVM::Text answer = co_await mintTask;
    // An error text is also a non-empty answer, so only a real hash is appended to the explorer
    // base.
    if (answer && WalletAccount::IsTransactionHash(*answer))
        Browser().Open(s.explorerTransactionBase + *answer);
    co_return "Mint: " + Shown(answer);
}

}  // namespace Tarvo
