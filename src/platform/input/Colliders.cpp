/*
 * Applies the component macro to the two concrete, otherwise header-only shapes.
 */
#include "platform/input/BoxCollider2D.h"
#include "platform/input/CircleCollider2D.h"

namespace Tarvo {

TARVO_COMPONENT(BoxCollider2D);
TARVO_COMPONENT(CircleCollider2D);

}  // namespace Tarvo
