/*
 * Finds the tile under the probe by world x and y alone, taking the first collider hit that
 * carries a SlotSymbol.
 */
#include "slot/reels/RayCaster.h"

#include "platform/input/Collider2D.h"
#include "platform/input/Physics2D.h"
#include "slot/reels/SlotSymbol.h"

namespace Tarvo {

SlotSymbol* RayCaster::GetSymbol() const {
    Vector3 p = transform().position();
    for (Collider2D* c : Physics2D::OverlapPointAll({p.x, p.y}))
        if (auto* s = c->GetComponent<SlotSymbol>()) return s;
    return nullptr;
}

TARVO_COMPONENT(RayCaster);

}  // namespace Tarvo
