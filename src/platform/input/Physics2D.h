#pragma once
#include <vector>

#include "platform/engine/Math.h"

namespace Tarvo {

class Collider2D;

// Point queries against the live 2-D colliders in world space.
class Physics2D {
public:
    // Every enabled collider on an active object that contains the point, nearest the camera (lowest z)
    // first, then in the order they were made.
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point);
    static Collider2D* OverlapPoint(Vector2 point);  // the first of those, or nullptr
};

}  // namespace Tarvo
