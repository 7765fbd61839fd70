/*
 * Serialises call arguments, turning the type_error that dump throws on invalid UTF-8 into a
 * TaskFailure.
 */
#include "wallet/gateway/CallArgs.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Task.h"

namespace Tarvo {

std::string CallArgs::Of(const nlohmann::json& args) {
    try {
        return args.dump();
    } catch (const nlohmann::json::type_error&) {
        throw TaskFailure("the contract call's arguments are not valid UTF-8 text");
    }
}

}  // namespace Tarvo
