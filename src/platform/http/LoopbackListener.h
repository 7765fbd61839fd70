#pragma once
#include <memory>
#include <string>

#include "platform/engine/Task.h"

namespace Tarvo {

// A one-page web server on this machine only, where a page in the system browser sends its answer back to
// the game (a login's redirect). Nothing but this machine can reach it.
class ILoopbackListener {
public:
    virtual ~ILoopbackListener() = default;
    virtual int Port() const = 0;
    // The request target ("/callback?code=...") of the first GET for `path` that arrives, answered with
    // `page` (HTML); other paths get a 404 and the wait goes on. Fails when `timeLimitSeconds` pass or the
    // listener is closed first. One wait at a time.
    virtual Task<std::string> WaitForRequest(std::string path, std::string page, double timeLimitSeconds) = 0;
    // Ends a wait (it fails soon after) and frees the port; also done when the listener is destroyed.
    virtual void Close() = 0;
};

// Listens on 127.0.0.1 on a port the system picks; nullptr (with `error` set) when it cannot.
std::unique_ptr<ILoopbackListener> OpenLoopbackListener(std::string& error);

}  // namespace Tarvo
