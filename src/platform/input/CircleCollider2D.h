/*
 * Circle hit test on squared lengths, which needs no square root; a point exactly on the rim is
 * inside.
 */
#pragma once
#include "platform/input/Collider2D.h"

namespace Tarvo {

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;
    static void Fields(FieldList<CircleCollider2D>& f) {
        f.Inherit<Collider2D>()("radius", &CircleCollider2D::radius);
    }

protected:
    bool ContainsLocal(Vector2 p) const override { return p.x * p.x + p.y * p.y <= radius * radius; }
};

}  // namespace Tarvo
