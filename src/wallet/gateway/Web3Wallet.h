#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/Task.h"

namespace Tarvo {

// The external wallet web page: opened in the system browser with the request in its query, it answers
// through the system clipboard, which is polled every 100 ms until something appears there, or until the
// caller's `keepWaiting` says no (a screen that went away): then the task fails with "wallet page wait
// ended".
class Web3Wallet {
public:
    // Setting, set from scene data.
    static inline std::string url = "http://127.0.0.1:8601/";

    // The transaction hash ("0x" and 64 hex digits), or failure with "transaction error".
    static Task<std::string> SendTransaction(std::string chainId, std::string to, std::string value,
                                             std::string data = "", std::string gasLimit = "",
                                             std::string gasPrice = "",
                                             std::function<bool()> keepWaiting = {});
    // The signature ("0x" and 130 hex digits), or failure with "sign error".
    static Task<std::string> Sign(std::string message, std::function<bool()> keepWaiting = {});
    // "0x" and the lower-case hex Keccak-256 of the message's UTF-8 bytes.
    static std::string Sha3(std::string_view message);
};

}  // namespace Tarvo
