#pragma once
#include "platform/engine/Task.h"

namespace Tarvo {

// One GET of the connectivity-check page (a setting). The task ends with true when the request reported
// an error: no answer within the time limit, a transport failure, or an HTTP status of 400 or more. With
// no page set there is nothing to check and no error.
class ConnectivityCheck {
public:
    static Task<bool> Failed();
};

}  // namespace Tarvo
