#pragma once
#include <charconv>
#include <string>

namespace Tarvo {

// The shortest text that reads back as the same number ("3", "2.5"), as the timers' log lines show it.
template <class T>
std::string ShortNumber(T v) {
    char buf[32];
    const auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
    return std::string(buf, end);
}

}  // namespace Tarvo
