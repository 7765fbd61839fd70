/*
 * Parses a gateway token list, checks it and formats its first record as one line of text.
 */
#include "wallet/samples/TokenRecord.h"

#include <nlohmann/json.hpp>
#include <vector>

namespace Tarvo {

std::string FirstRecord(const EVM::Text& answer) {
    const std::string text = answer.value_or("");
    // With exceptions turned off, malformed or empty text parses to a discarded value, which fails
    // the array test below.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_array()) return "Error: " + text;
    std::vector<TokenRecord> records;
    for (const auto& item : json) {
        if (!item.is_object()) return "Error: " + text;
        // A missing or non-string member becomes empty text, so a numeric tokenId of 7 shows as
        // nothing.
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
