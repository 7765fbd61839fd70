/*
 * Holds only the component macro for LineButtonBehavior, whose code is inline in its header.
 */
#include "slot/lines/LineButtonBehavior.h"

namespace Tarvo {

TARVO_COMPONENT(LineButtonBehavior);

}  // namespace Tarvo
