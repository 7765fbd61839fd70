#pragma once
#include "platform/engine/Task.h"
#include "platform/http/HttpClient.h"

namespace Tarvo {

// Sends the request on the worker pool with the game's client; the task ends on the main thread with the
// reply, or fails with the transport's message.
Task<HttpResponse> SendAsync(HttpRequest request);

}  // namespace Tarvo
