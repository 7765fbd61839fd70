/*
 * Decides by scheme and host whether a server address is acceptable, and words the log line for
 * one that is not.
 */
#include "platform/http/SecureUrl.h"

#include <cctype>

#include "platform/system/SafeText.h"

namespace Tarvo {
namespace {

// The prefix must be lower case, since only the text is folded.
bool UrlStartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

bool SecureUrl::Allowed(std::string_view url) {
    if (UrlStartsWithNoCase(url, "https://")) return url.size() > 8;
    if (!UrlStartsWithNoCase(url, "http://")) return false;
    std::string_view rest = url.substr(7);
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (authority.find('@') != std::string_view::npos) return false;  // user@host hides the real host
    std::string_view host = authority;
    if (host.starts_with("[")) {
        // "[::1]:8080" becomes "[::1]". Without a closing bracket, npos + 1 wraps to 0 and the
        // empty host is refused.
        host = host.substr(0, host.find(']') + 1);
    } else {
        host = host.substr(0, host.find(':'));
    }
    std::string lower(host);
    for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Whole names are compared, so "localhost.example" does not pass.
    return lower == "127.0.0.1" || lower == "localhost" || lower == "[::1]";
}

std::string SecureUrl::Refusal(std::string_view setting, std::string_view url) {
    return std::string(setting) + ": refused " + SafeText::ForLog(SafeText::WithoutQuery(url), 120) +
           ": plain http:// is only for this machine";
}

}  // namespace Tarvo
