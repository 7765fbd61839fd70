#pragma once
#include "platform/http/HttpClient.h"

namespace Tarvo {

// HTTP and HTTPS over libcurl, one easy handle per request; redirects are not followed.
class CurlHttpClient final : public IHttpClient {
public:
    CurlHttpClient();
    HttpResponse Send(const HttpRequest& request) override;
};

}  // namespace Tarvo
