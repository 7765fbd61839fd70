/*
 * Makes one payment in two steps. Prepare builds a quote from the caller's values, adds the
 * gateway's nonce and gas price, and returns it only when the gateway's own hash of the
 * transaction matches the local one. Send rebuilds the transaction from that quote, signs it,
 * records its hash in PaymentLedger and only then broadcasts it. A problem found before the
 * broadcast throws TaskFailure; a broadcast that fails with one becomes an Outcome instead,
 * because the transaction may already be on its way.
 */
#include "wallet/NativePayment.h"

#include <cctype>
#include <stdexcept>

#include "platform/crypto/Ethereum.h"
#include "platform/crypto/Hex.h"
#include "platform/system/Log.h"
#include "platform/system/SafeText.h"
#include "wallet/PaymentLedger.h"
#include "wallet/WalletAccount.h"
#include "wallet/gateway/EVM.h"
#include "wallet/gateway/Web3PrivateKey.h"

namespace Tarvo {
namespace {

// The gateway is addressed by these names, while the signature is bound to the numeric chain id of
// the policy; Prepare checks that the two agree. PaymentLedger::Confirm spells out the same two
// names, so they have to change together.
const std::string payChain = "ethereum", payNetwork = "mainnet";

// A gateway number: present, decimal, 78 digits at most (checked before any arithmetic).
BigInteger PaymentGatewayNumber(const EVM::Text& answer, const char* what) {
    if (!answer) throw TaskFailure(std::string("the gateway gave no ") + what);
    try {
        return ParseDecimalBigInteger(*answer);
    } catch (const std::invalid_argument&) {
        throw TaskFailure(std::string("the gateway's ") + what +
                          " is not a number: " + SafeText::ForLog(*answer, 40));
    }
}

// What the game itself sets for the payment; empty text when it all fits, else the reason. A plain function:
// g++ 12 frees twice what a coroutine throws from inside its own catch.
std::string BuildPaymentQuote(PaymentQuote& quote, BigInteger& cap, const std::string& account,
                              const std::string& to, const std::string& amount,
                              const NativePayment::Policy& policy) {
    try {
        quote.account = Ethereum::ChecksumAddress(account);
        quote.to = Ethereum::ChecksumAddress(to);
    } catch (const std::invalid_argument&) {
        return "no receiving address is set; payment is disabled";
    }
    try {
        quote.value = ParseDecimalBigInteger(amount);
        quote.chainId = ParseDecimalBigInteger(policy.chainId);
        cap = ParseDecimalBigInteger(policy.maxGasPrice);
    } catch (const std::invalid_argument&) {
        return "the wallet's pack or chain settings are not numbers";
    }
    quote.gasLimit = NativePayment::GasLimit;
    // Zero parses as a number, so an amount of "0" passes the block above and is stopped here.
    if (quote.value <= 0 || quote.chainId < 1) return "the wallet's pack is not set";
    return "";
}

// The signature over the quoted transaction, or the reason there is none (the key is not the account's
// or cannot be read).
std::string SignPaymentQuote(RecoverableSignature& signature, const SecretText& key,
                             const PaymentQuote& quote, const LegacyTransaction& tx) {
    try {
        // This is an exact text comparison, case included. It relies on BuildPaymentQuote having
        // put the quoted account in checksum form.
        if (Web3PrivateKey::Address(key.view()) != quote.account)
            return "the key is not the quoted account's";
        signature = Web3PrivateKey::SignHash(key.view(), tx.SigningHash());
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
    return "";
}

}  // namespace

bool NativePayment::SameHash(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    // The sizes are equal here, so the index is valid in both strings. The casts matter because
    // tolower is undefined for a negative char.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

Task<PaymentQuote> NativePayment::Prepare(std::string account, std::string to, std::string amount,
                                          Policy policy) {
    PaymentQuote quote;
    BigInteger cap;
    if (const std::string refusal = BuildPaymentQuote(quote, cap, account, to, amount, policy);
        !refusal.empty())
        throw TaskFailure(refusal);

    // The chain is checked first, so a gateway on the wrong network stops the task before a nonce
    // or price is requested.
    const BigInteger chainId =
        PaymentGatewayNumber(co_await EVM::ChainId(payChain, payNetwork, ""), "chain id");
    if (chainId != quote.chainId)
        throw TaskFailure("The gateway is on chain " + chainId.str() + ", not chain " + quote.chainId.str() +
                          ": nothing was signed");
    quote.nonce = PaymentGatewayNumber(co_await EVM::Nonce(payChain, payNetwork, quote.account, ""), "nonce");
    quote.gasPrice = PaymentGatewayNumber(co_await EVM::GasPrice(payChain, payNetwork, ""), "gas price");
    // The limit itself is allowed: with the default policy 200000000000 wei passes and
    // 200000000001 does not. At that limit the fee is at most 200000000000 * 21000 =
    // 4200000000000000 wei, or 0.0042 of the currency.
    if (quote.gasPrice > cap || quote.gasPrice <= 0)
        throw TaskFailure("The gas price " + quote.gasPrice.str() + " wei is above the limit of " +
                          cap.str() + " wei: nothing was signed");
    // The nonce is not among the arguments, so a gateway that uses another nonce than the one it
    // just reported shows up as a different hash below.
    const EVM::Text theirs =
        co_await EVM::CreateTransaction(payChain, payNetwork, quote.account, quote.to, quote.value.str(), "",
                                        quote.gasPrice.str(), std::to_string(GasLimit), "");
    // SameHash compares lengths too, so the "0x" prefix has to be added before the comparison. A
    // missing answer counts as a mismatch.
    const std::string ours = "0x" + ToHex(quote.Transaction().SigningHash());
    if (!theirs || !SameHash(*theirs, ours))
        throw TaskFailure("The gateway's transaction differs from the one built here: nothing was signed");
    co_return quote;
}

Task<NativePayment::Outcome> NativePayment::Send(SecretText privateKey, PaymentQuote quote, int coins) {
    const LegacyTransaction tx = quote.Transaction();
    RecoverableSignature signature;
    if (const std::string refusal = SignPaymentQuote(signature, privateKey, quote, tx); !refusal.empty())
        throw TaskFailure(refusal);
    // Wiped before the first co_await, so the key does not sit in the coroutine's frame while the
    // broadcast waits. When signing fails instead, the destructor of SecretText wipes it.
    privateKey.Wipe();
    Outcome outcome;
    // This hash covers the signature, so it exists only after signing, yet it is known without
    // asking the gateway. It is the key for everything PaymentLedger stores about the payment.
    outcome.hash = "0x" + ToHex(tx.SignedHash(signature));
    // Before anything leaves the device: a broadcast whose answer never comes back is still asked about.
    if (!PaymentLedger::Record(outcome.hash, coins))
        throw TaskFailure("The payment could not be recorded: nothing was sent");
    const std::string signatureText = Ethereum::SignatureText(signature, tx.V(signature));
    EVM::Text answer;
    // Once the hash is recorded, a failed request no longer proves that nothing was sent. The
    // failure is therefore logged and turned into an empty answer, which ends as Unknown below.
    try {
        answer = co_await EVM::BroadcastTransaction(payChain, payNetwork, quote.account, quote.to,
                                                    quote.value.str(), "", signatureText,
                                                    quote.gasPrice.str(), std::to_string(GasLimit), "");
    } catch (const TaskFailure& e) {
        Log::Write("wallet: broadcast of " + outcome.hash + " unanswered: " + SafeText::ForLog(e.what()));
        answer.reset();
    }
    Log::Write("wallet: broadcast answer: " + (answer ? SafeText::ForLog(*answer) : std::string("(none)")));
    if (answer && SameHash(*answer, outcome.hash)) {
        outcome.kind = Outcome::Kind::Sent;
    } else if (answer && !answer->empty() && !WalletAccount::IsTransactionHash(*answer)) {
        // The gateway's error text (such as "insufficient funds ..."). The hash is still asked about a
        // while: a gateway's word that it did not broadcast is not the chain's.
        outcome.kind = Outcome::Kind::Refused;
        outcome.text = SafeText::ForLabel(*answer, 240);
        // Takes the payment out of PaymentLedger::Unsettled but leaves it on the pending list, so
        // the Watch below still follows it.
        PaymentLedger::MarkRefused(outcome.hash);
    } else {
        // Reached with no answer, an empty one, or a well-formed hash that is not ours.
        outcome.kind = Outcome::Kind::Unknown;
    }
    // Runs for all three outcomes. It must come after Record, because Watch ignores a hash whose
    // stored status is neither "pending" nor "refused".
    PaymentLedger::Watch(outcome.hash);
    co_return outcome;
}

}  // namespace Tarvo
