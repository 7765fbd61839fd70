/*
 * Brings a world point into the collider's plane, takes off the offset and leaves the shape test
 * to ContainsLocal.
 */
#include "platform/input/Collider2D.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/PlanePoint.h"

namespace Tarvo {

bool Collider2D::OverlapPoint(Vector2 p) const {
    Vector2 local;
    if (!PlanePointAt(transform().localToWorldMatrix(), p, local)) return false;  // seen edge-on
    return ContainsLocal(local - offset);
}

}  // namespace Tarvo
