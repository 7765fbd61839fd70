#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "platform/http/HttpForm.h"

namespace Tarvo {

// One HTTP exchange: what to send and the transport's limits.
struct HttpRequest {
    enum class Method { Get, Post };
    Method method = Method::Get;
    std::string url;
    std::string contentType;
    std::string body;
    // Further header lines ("Authorization: Bearer ..."), sent as they stand; never logged.
    std::vector<std::string> headers;
    // Zero means no limit; a request that hangs is then the caller's to bound.
    long connectTimeoutMs = 10'000;
    long timeoutMs = 30'000;
    std::size_t maxReplyBytes = 4 * 1024 * 1024;

    static HttpRequest Get(std::string url);
    static HttpRequest PostForm(std::string url, const HttpForm& form);
};

}  // namespace Tarvo
