#pragma once
#include <deque>
#include <mutex>
#include <vector>

#include "platform/http/HttpClient.h"

namespace Tarvo {

// A headless client for tests: records every request and answers from a queue of scripted replies or
// failures (a reply without a status is a 200; an exhausted queue fails like a refused connection).
class ScriptedHttpClient final : public IHttpClient {
public:
    void Reply(HttpResponse response);
    void Fail(std::string message);
    HttpResponse Send(const HttpRequest& request) override;
    std::vector<HttpRequest> Requests() const;

private:
    struct Step {
        HttpResponse response;
        std::string error;
    };
    mutable std::mutex mutex_;
    std::deque<Step> steps_;
    std::vector<HttpRequest> requests_;
};

}  // namespace Tarvo
