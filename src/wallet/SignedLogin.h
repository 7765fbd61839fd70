#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/engine/Task.h"

namespace Tarvo {

// The login both wallet screens use: the wallet page signs a message that is the moment it expires (UTC
// seconds, a minute ahead), and the gateway says which address signed it. A late or malformed answer
// gives nothing; a page that answers in the wrong form fails the task ("sign error").
class SignedLogin {
public:
    static constexpr std::int64_t ValiditySeconds = 60;

    // `keepWaiting` is asked between looks at the clipboard; once it says no, the page wait ends and the
    // task fails. Empty: wait as long as it takes.
    static Task<std::optional<std::string>> Run(std::function<bool()> keepWaiting = {});
};

}  // namespace Tarvo
