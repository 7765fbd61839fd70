/*
 * Only the component macro stands here; the methods are inline.
 */
#include "input/TouchPadMessageTarget.h"

namespace Tarvo {

TARVO_COMPONENT(TouchPadMessageTarget);

}  // namespace Tarvo
