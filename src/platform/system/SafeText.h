#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace Tarvo {

// Outside text (a server's answer, an error message) made fit for one log line or a label: control
// characters and backslashes escaped, the length cut, so an answer cannot forge lines or flood the log.
class SafeText {
public:
    // Control characters as \n, \r, \t or \xNN, backslash as \\, cut to `most` bytes of the source with
    // "..." and the full length after it.
    static std::string ForLog(std::string_view text, std::size_t most = 200);
    // For a label: control characters become blanks, cut to `most` bytes (not inside a UTF-8 sequence).
    static std::string ForLabel(std::string_view text, std::size_t most = 240);
    // A URL without its query and fragment, which may carry codes or tokens.
    static std::string WithoutQuery(std::string_view url);
};

}  // namespace Tarvo
