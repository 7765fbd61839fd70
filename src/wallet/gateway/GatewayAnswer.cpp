/*
 * Turns the optional text of a gateway answer into a big integer, an int or a list of texts. Each
 * conversion first goes through Present, then parses strictly, so a bad answer ends as
 * TaskFailure.
 */
#include "wallet/gateway/GatewayAnswer.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/system/JsonText.h"

namespace Tarvo {
namespace {

// Empty text passes. The reference is valid only while the answer lives.
const std::string& Present(const EVM::Text& answer) {
    if (!answer) throw TaskFailure("the gateway gave no answer");
    return *answer;
}

}  // namespace

BigInteger GatewayAnswer::Decimal(const EVM::Text& answer) {
    try {
        return ParseDecimalBigInteger(Present(answer));
    } catch (const std::invalid_argument& e) {
        // Translated so callers meet one failure type.
        throw TaskFailure(e.what());
    }
}

int GatewayAnswer::Int32(const EVM::Text& answer) {
    const auto& text = Present(answer);
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Requiring the whole text to be consumed refuses "12abc"; "2147483648" fails as out of range.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        throw TaskFailure("not a 32-bit decimal integer: \"" + text.substr(0, 80) + "\"");
    return value;
}

std::vector<std::string> GatewayAnswer::Texts(const EVM::Text& answer) {
    const auto parsed = JsonText::Parse(Present(answer), "gateway answer", nullptr, 16);
    // Unparsable text becomes null and fails the array test below.
    const nlohmann::json json = parsed ? *parsed : nlohmann::json();
    if (!json.is_array()) throw TaskFailure("the gateway's answer is not a JSON array");
    std::vector<std::string> texts;
    for (const auto& item : json) {
        // One wrong item fails the whole list; [] gives an empty one.
        if (!item.is_string()) throw TaskFailure("the gateway's answer holds a value that is not text");
        texts.push_back(item.get<std::string>());
    }
    return texts;
}

}  // namespace Tarvo
