/*
 * Sends one payment in a fixed order: the gateway supplies the chain id, the gas price and the
 * transaction, the key signs it here, and the gateway broadcasts it. Judge sorts the broadcast
 * answer, and a hash goes on to PaymentLedger, which credits the coins later.
 */
#include "wallet/NativePayment.h"

#include "platform/system/Log.h"
#include "wallet/PaymentLedger.h"
#include "wallet/WalletAccount.h"
#include "wallet/gateway/EVM.h"
#include "wallet/gateway/Web3PrivateKey.h"

namespace Tarvo {
namespace {

// PaymentLedger::Confirm looks hashes up on this same pair, written out there, so the two must
// change together.
const std::string chain = "ethereum", network = "mainnet";

std::string Required(const EVM::Text& answer, const char* what) {
    if (!answer) throw TaskFailure(std::string("the gateway gave no ") + what);
    return *answer;
}

}  // namespace

NativePayment::Outcome NativePayment::Judge(const std::optional<std::string>& answer) {
    // Only a missing answer is NoAnswer; an empty text counts as Refused.
    if (!answer) return {Outcome::Kind::NoAnswer, ""};
    if (WalletAccount::IsTransactionHash(*answer)) return {Outcome::Kind::Sent, *answer};
    return {Outcome::Kind::Refused, *answer};
}

Task<NativePayment::Outcome> NativePayment::Send(SecretText privateKey, std::string to, std::string amount,
                                                 int coins) {
    // The paying account comes from the key itself, so it cannot differ from the signer.
    const std::string account = Web3PrivateKey::Address(privateKey.view());
    const std::string chainId = Required(co_await EVM::ChainId(chain, network, ""), "chain id");
    const std::string gasPrice = Required(co_await EVM::GasPrice(chain, network, ""), "gas price");
    const std::string hash = Required(
        co_await EVM::CreateTransaction(chain, network, account, to, amount, "", gasPrice, GasLimit, ""),
        "transaction");
    const std::string signature = Web3PrivateKey::SignTransaction(privateKey.view(), hash, chainId);
    privateKey.Wipe();
    // Unlike the calls above, a missing answer here does not throw; it becomes the NoAnswer
    // outcome.
    const EVM::Text answer = co_await EVM::BroadcastTransaction(chain, network, account, to, amount, "",
                                                                signature, gasPrice, GasLimit, "");
    Log::Write("wallet: broadcast answer: " + answer.value_or("(none)"));
    Outcome outcome = Judge(answer);
    if (outcome.kind == Outcome::Kind::Sent) {
        // Record must come first: Watch ignores a hash whose status is not yet "pending".
        PaymentLedger::Record(outcome.text, coins);
        PaymentLedger::Watch(outcome.text);
    }
    co_return outcome;
}

}  // namespace Tarvo
