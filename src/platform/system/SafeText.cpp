/*
 * Shortens and rewrites outside text for a log line or a label. ForLog and ForLabel both take
 * their cut from SafeCutAt, then change only the bytes kept, and nothing is remembered between
 * calls.
 */
#include "platform/system/SafeText.h"

namespace Tarvo {
namespace {

// Steps back when the first dropped byte continues a character: for "aé" (61 c3 a9) and a limit of
// 2, a9 moves the cut to 1, so é goes whole.
std::size_t SafeCutAt(std::string_view text, std::size_t most) {
    if (text.size() <= most) return text.size();
    std::size_t at = most;
    // Not inside a UTF-8 sequence: back up over continuation bytes.
    while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xc0) == 0x80) --at;
    return at;
}

}  // namespace

std::string SafeText::ForLog(std::string_view text, std::size_t most) {
    static constexpr char digits[] = "0123456789abcdef";
    const std::size_t keep = SafeCutAt(text, most);
    std::string out;
    out.reserve(keep + 16);
    for (std::size_t i = 0; i < keep; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\t')
            out += "\\t";
        else if (c == '\\')
            out += "\\\\";
        else if (c < 0x20 || c == 0x7f) {
            out += "\\x";
            // High half first: 0x1b becomes \x1b.
            out += digits[c >> 4];
            out += digits[c & 0x0f];
        } else
            out += static_cast<char>(c);
    }
    if (keep < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

std::string SafeText::ForLabel(std::string_view text, std::size_t most) {
    const std::size_t keep = SafeCutAt(text, most);
    std::string out(text.substr(0, keep));
    // The cast matters where char is signed: UTF-8 bytes would be negative there and be blanked.
    for (auto& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
    if (keep < text.size()) out += "...";
    return out;
}

std::string SafeText::WithoutQuery(std::string_view url) {
    return std::string(url.substr(0, url.find_first_of("?#")));
}

}  // namespace Tarvo
