/*
 * Runs a sample's request and logs its outcome. Start or a control calls OnRun, which starts Run
 * as a routine; Run copies the fields into Settings, awaits the derived class's Answer and logs
 * its line or its failure. SignAndBroadcast is a shared helper for samples that send a transaction
 * with a private key.
 */
#include "wallet/samples/GatewaySample.h"

#include <functional>

#include "wallet/gateway/Web3PrivateKey.h"

namespace Tarvo {

void GatewaySample::Fields(FieldList<GatewaySample>& f) {
    f("runOnStart", &GatewaySample::runOnStart)("chain", &GatewaySample::chain)("network",
                                                                                &GatewaySample::network);
    f("account", &GatewaySample::account)("to", &GatewaySample::to)("erc20", &GatewaySample::erc20);
    f("erc721", &GatewaySample::erc721)("erc1155", &GatewaySample::erc1155)("tokenId",
                                                                            &GatewaySample::tokenId);
    f("amount", &GatewaySample::amount)("rpc", &GatewaySample::rpc)("privateKey", &GatewaySample::privateKey);
    f("explorerTransactionBase", &GatewaySample::explorerTransactionBase);
}

void GatewaySample::Start() {
    if (runOnStart) OnRun();
}

void GatewaySample::OnRun() { StartRoutine(Run()); }

void GatewaySample::Say(const std::string& line) const { Log::Write(TypeName() + ": " + line); }

Routine GatewaySample::Run() {
    // The list is positional and nearly all members are strings, so a swapped pair would still
    // compile: keep the order of the Settings declaration.
    Settings s{chain,
               network,
               account,
               to,
               erc20,
               erc721,
               erc1155,
               tokenId,
               amount,
               rpc,
               privateKey,
               explorerTransactionBase,
               [alive = Ref<GatewaySample>(this)] { return alive.get() != nullptr; }};
    Task<std::string> answer = Answer(std::move(s));
    try {
        Say(co_await answer);
    } catch (const TaskFailure& e) {
        Say(std::string("Error: ") + e.what());
    }
}

Task<EVM::Text> GatewaySample::SignAndBroadcast(Settings s, std::string target, std::string value,
                                                std::string data, std::string gasLimit) {
    // The sender comes from the key and not from the account setting, so it matches the signature.
    const std::string from = Web3PrivateKey::Address(s.privateKey);
    auto chainIdTask = EVM::ChainId(s.chain, s.network, s.rpc);
    const EVM::Text chainId = co_await chainIdTask;
    auto gasPriceTask = EVM::GasPrice(s.chain, s.network, s.rpc);
    const EVM::Text gasPrice = co_await gasPriceTask;
    // Both values are dereferenced below, so neither may be absent.
    if (!chainId || !gasPrice) throw TaskFailure("the gateway gave no chain id or gas price");
    auto createTask =
        EVM::CreateTransaction(s.chain, s.network, from, target, value, data, *gasPrice, gasLimit, s.rpc);
    const EVM::Text transaction = co_await createTask;
    if (!transaction) throw TaskFailure("the gateway built no transaction");
    const std::string signature = Web3PrivateKey::SignTransaction(s.privateKey, *transaction, *chainId);
    // These are the values the transaction was created with; the signature covers the hash built
    // from them, so a changed one would no longer match it.
    auto sendTask = EVM::BroadcastTransaction(s.chain, s.network, from, target, value, data, signature,
                                              *gasPrice, gasLimit, s.rpc);
    co_return co_await sendTask;
}

}  // namespace Tarvo
