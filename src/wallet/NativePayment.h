#pragma once
#include <string>

#include "platform/engine/Task.h"
#include "wallet/PaymentQuote.h"
#include "wallet/SecretText.h"

namespace Tarvo {

// One payment of the chain's native currency from the account of a key the player typed. The transaction
// is built here from the game's own values (receiving address, the pack's amount, gas limit 21 000, the
// pinned chain id); the gateway only supplies the nonce and the gas price, which are checked, and its own
// hash of the transaction must equal ours. The signed transaction's hash is recorded as pending before the
// broadcast, so money in flight is never lost, and only the chain's word on that hash credits coins.
class NativePayment {
public:
    static constexpr int GasLimit = 21000;

    // What the game allows; settings of the wallet screen.
    struct Policy {
        std::string chainId = "1";                 // the only chain a payment is signed for
        std::string maxGasPrice = "200000000000";  // wei; a higher gas price is refused before signing
    };

    struct Outcome {
        // Sent: the gateway named our hash. Unknown: no readable answer (late, lost, garbage, another
        // hash); the payment stays pending and is asked about. Refused: the gateway's error text.
        enum class Kind { Sent, Unknown, Refused };
        Kind kind = Kind::Unknown;
        std::string hash;  // the signed transaction's hash, computed here
        std::string text;  // the gateway's refusal, cut and escaped for a label
    };

    // Asks the gateway for the chain id, nonce, gas price and its hash of the transaction, and refuses
    // (failing the task with the reason) when any of them does not fit what is built here. No key is used.
    static Task<PaymentQuote> Prepare(std::string account, std::string to, std::string amount, Policy policy);
    // Signs the quoted transaction, records it as pending, broadcasts it and starts watching it. The key is
    // wiped once the transaction is signed. Fails, with nothing sent, when the key is not the quoted
    // account's or the record cannot be written.
    static Task<Outcome> Send(SecretText privateKey, PaymentQuote quote, int coins);

    // Whether a broadcast answer names this hash (hex case does not matter).
    static bool SameHash(const std::string& a, const std::string& b);
};

}  // namespace Tarvo
