#pragma once
#include <stdexcept>

#include "platform/http/HttpRequest.h"
#include "platform/http/HttpResponse.h"

namespace Tarvo {

// The transport failed: no connection, a timeout, a reply over the size limit. Any reply that arrives whole,
// whatever its status, is a response instead.
class HttpError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A blocking HTTP client; the game calls it from worker threads only, never from the frame loop.
class IHttpClient {
public:
    virtual ~IHttpClient() = default;
    // Throws HttpError when the exchange fails. Safe to call from several threads at once.
    virtual HttpResponse Send(const HttpRequest& request) = 0;
};

// The client the game uses: libcurl unless a test has set another (nullptr restores it).
IHttpClient& HttpClient();
void SetHttpClient(IHttpClient* client);

}  // namespace Tarvo
