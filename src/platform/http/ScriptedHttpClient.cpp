/*
 * Scripted replies and failures share one queue, and Send records its request, then takes the step
 * at the front; one mutex guards the queue and the record.
 */
#include "platform/http/ScriptedHttpClient.h"

namespace Tarvo {

void ScriptedHttpClient::Reply(HttpResponse response) {
    if (response.status == 0) response.status = 200;
    std::lock_guard lock(mutex_);
    steps_.push_back({std::move(response), {}});
}

void ScriptedHttpClient::Fail(std::string message) {
    std::lock_guard lock(mutex_);
    steps_.push_back({{}, std::move(message)});
}

HttpResponse ScriptedHttpClient::Send(const HttpRequest& request) {
    std::lock_guard lock(mutex_);
    // Recorded before the queue is looked at, so a request that fails is in Requests() too.
    requests_.push_back(request);
    if (steps_.empty()) throw HttpError("HTTP " + request.url + ": connection refused");
    auto step = std::move(steps_.front());
    steps_.pop_front();
    if (!step.error.empty()) throw HttpError(step.error);
    return step.response;
}

std::vector<HttpRequest> ScriptedHttpClient::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

}  // namespace Tarvo
