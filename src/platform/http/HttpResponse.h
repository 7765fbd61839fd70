/*
 * Holds a reply's status and raw bytes; Text copies them without charset conversion.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Tarvo {

struct HttpResponse {
    long status = 0;
    std::vector<std::uint8_t> body;
    std::string Text() const { return std::string(body.begin(), body.end()); }
};

}  // namespace Tarvo
