/*
 * Holds the component macro lines of both ScreenPU and AboutPopUp.
 */
#include "screens/ScreenPU.h"

#include "screens/AboutPopUp.h"

namespace Tarvo {

TARVO_COMPONENT(ScreenPU);
TARVO_COMPONENT(AboutPopUp);

}  // namespace Tarvo
