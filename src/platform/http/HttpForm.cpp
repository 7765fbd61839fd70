/*
 * Builds URL-encoded form text with libcurl's escaping; a field "a b" with value "c&d" becomes
 * "a%20b=c%26d".
 */
#include "platform/http/HttpForm.h"

#include <curl/curl.h>

#include <memory>
#include <stdexcept>

namespace Tarvo {

std::string PercentEncode(std::string_view text) {
    // A length of 0 would make libcurl measure the text with strlen, which a string_view need not
    // support.
    if (text.empty()) return {};
    // libcurl accepts a null handle here (7.82 and later)
    std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), &curl_free);
    if (!escaped) throw std::bad_alloc();
    return escaped.get();
}

std::string HttpForm::Encode() const {
    std::string out;
    for (const auto& [name, value] : fields_) {
        if (!out.empty()) out += '&';
        out += PercentEncode(name);
        out += '=';
        out += PercentEncode(value);
    }
    return out;
}

}  // namespace Tarvo
