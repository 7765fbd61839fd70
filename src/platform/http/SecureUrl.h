#pragma once
#include <string>
#include <string_view>

namespace Tarvo {

// Which addresses a setting may name for talking to a server: https:// anywhere, plain http:// only on this
// machine (127.0.0.1, localhost, [::1]), where nobody on the way can read or change what passes.
class SecureUrl {
public:
    static bool Allowed(std::string_view url);
    // "<setting>: refused <address without its query>: plain http:// is only for this machine", for the log.
    static std::string Refusal(std::string_view setting, std::string_view url);
};

}  // namespace Tarvo
