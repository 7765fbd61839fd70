/*
 * Requests a configured page once and reduces the outcome to a single bool, where true means
 * failure. Transport errors and bad statuses meet in one logged message, so a caller need not
 * catch TaskFailure from the request.
 */
#include "store/ConnectivityCheck.h"

#include "platform/http/HttpTask.h"
#include "platform/system/Log.h"
#include "store/StoreSettings.h"

namespace Tarvo {

Task<bool> ConnectivityCheck::Failed() {
    const StoreConfig config = StoreSettings::Current();
    if (config.connectivityCheckUrl.empty()) co_return false;
    HttpRequest request = HttpRequest::Get(config.connectivityCheckUrl);
    // Seconds to milliseconds: 2.5 becomes 2500. Connecting may use up the whole limit.
    request.timeoutMs = static_cast<long>(config.connectivityTimeoutSeconds * 1000);
    request.connectTimeoutMs = request.timeoutMs;
    request.maxReplyBytes = 1 << 20;
    std::string problem;
    try {
        const HttpResponse reply = co_await SendAsync(std::move(request));
        // A status of 399 passes and 400 fails.
        if (reply.status < 400) co_return false;
        problem = "status " + std::to_string(reply.status);
    } catch (const TaskFailure& e) {
        problem = e.what();
    }
    Log::Write("store: connectivity check failed: " + problem);
    co_return true;
}

}  // namespace Tarvo
