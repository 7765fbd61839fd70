/*
 * Factories that fill in a request's method, address and encoded form body, leaving timeouts and
 * the reply limit at their defaults for callers to adjust.
 */
#include "platform/http/HttpRequest.h"

#include <utility>

namespace Tarvo {

HttpRequest HttpRequest::Get(std::string url) {
    HttpRequest request;
    request.url = std::move(url);
    return request;
}

HttpRequest HttpRequest::PostForm(std::string url, const HttpForm& form) {
    HttpRequest request;
    request.method = Method::Post;
    request.url = std::move(url);
    request.contentType = "application/x-www-form-urlencoded";
    request.body = form.Encode();
    return request;
}

}  // namespace Tarvo
