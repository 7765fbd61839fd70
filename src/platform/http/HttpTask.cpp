/*
 * Moves the request into a worker job, so the caller's copy may go.
 */
#include "platform/http/HttpTask.h"

namespace Tarvo {

Task<HttpResponse> SendAsync(HttpRequest request) {
    return RunOnWorker([request = std::move(request)] { return HttpClient().Send(request); });
}

}  // namespace Tarvo
