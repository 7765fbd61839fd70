#include "slot/events/SlotEvents.h"

namespace Tarvo {

TARVO_COMPONENT(SlotEvents);

}  // namespace Tarvo
