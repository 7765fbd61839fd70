#pragma once
#include <string>

#include "platform/engine/Task.h"
#include "wallet/SecretText.h"

namespace Tarvo {

// One payment of the chain's native currency from the account of a key the player typed, built by the
// gateway and signed here. It runs to its end whatever happens to the screen that started it, so a
// broadcast hash is always recorded (PaymentLedger) before anything else.
class NativePayment {
public:
    static constexpr const char* GasLimit = "21000";

    struct Outcome {
        enum class Kind { Sent, Refused, NoAnswer };
        Kind kind = Kind::NoAnswer;
        std::string text;  // the hash when sent, the gateway's answer when refused
    };

    // The key is wiped as soon as the transaction is signed. A failure on the way (gateway unreachable, a key
    // that cannot be read) fails the task with a message that never quotes the key.
    static Task<Outcome> Send(SecretText privateKey, std::string to, std::string amount, int coins);
    // What a broadcast answer means: only "0x" and 64 hex digits is a transaction; any other text is a
    // refusal (the gateway's error text, such as "insufficient funds ...").
    static Outcome Judge(const std::optional<std::string>& answer);
};

}  // namespace Tarvo
