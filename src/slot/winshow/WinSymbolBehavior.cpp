#include "slot/winshow/WinSymbolBehavior.h"

namespace Tarvo {

TARVO_COMPONENT(WinSymbolBehavior);

}  // namespace Tarvo
