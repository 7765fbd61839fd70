#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace Tarvo {

// The JSON text of a contract call's arguments. A text that is not valid UTF-8 (an account or token id the
// player typed or pasted) cannot be written as JSON: it throws TaskFailure with a message, which a task
// coroutine turns into its failure.
class CallArgs {
public:
    static std::string Of(const nlohmann::json& args);
};

}  // namespace Tarvo
