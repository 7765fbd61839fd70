/*
 * Holds the installed router in a function-local static, null until Install is called; nothing
 * here deletes it.
 */
#include "platform/input/InterfaceRouter.h"

namespace Tarvo {
namespace {

InterfaceRouter*& Slot() {
    static InterfaceRouter* router = nullptr;
    return router;
}

}  // namespace

InterfaceRouter* InterfaceRouter::Installed() { return Slot(); }
void InterfaceRouter::Install(InterfaceRouter* router) { Slot() = router; }

}  // namespace Tarvo
