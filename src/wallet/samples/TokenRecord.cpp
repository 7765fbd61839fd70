/*
 * Parses a gateway's token list and prints its first entry as one log line; an element that is not
 * an object, wherever it stands, turns the whole answer into an error.
 */
#include "wallet/samples/TokenRecord.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "platform/system/JsonText.h"
#include "platform/system/SafeText.h"

namespace Tarvo {

std::string FirstRecord(const EVM::Text& answer) {
    const std::string text = answer.value_or("");
    const auto parsed = JsonText::Parse(text, "token records", nullptr, 16);
    const nlohmann::json json = parsed ? *parsed : nlohmann::json();
    // Text that fails to parse leaves a null JSON value, which is not an array and so ends here as
    // well.
    if (!json.is_array()) return "Error: " + SafeText::ForLog(text);
    std::vector<TokenRecord> records;
    for (const auto& item : json) {
        if (!item.is_object()) return "Error: " + SafeText::ForLog(text);
        // A field that is absent or not a string reads as empty, so a balance sent as the number 5
        // prints as nothing.
        auto field = [&](const char* name) {
            return item.contains(name) && item[name].is_string() ? item[name].get<std::string>()
                                                                 : std::string();
        };
        records.push_back({field("contract"), field("tokenId"), field("uri"), field("balance")});
    }
    if (records.empty()) return "no tokens";
    const auto& r = records.front();
    return "contract: " + r.contract + ", tokenId: " + r.tokenId + ", uri: " + r.uri +
           ", balance: " + r.balance;
}

}  // namespace Tarvo
