/*
 * Box hit test reaching half the size either way, edges included: size {1, 1} covers -0.5 to 0.5
 * on both axes.
 */
#pragma once
#include "platform/input/Collider2D.h"

namespace Tarvo {

class BoxCollider2D : public Collider2D {
public:
    Vector2 size{1, 1};
    static void Fields(FieldList<BoxCollider2D>& f) { f.Inherit<Collider2D>()("size", &BoxCollider2D::size); }

protected:
    bool ContainsLocal(Vector2 p) const override {
        return p.x >= -size.x * 0.5f && p.x <= size.x * 0.5f && p.y >= -size.y * 0.5f && p.y <= size.y * 0.5f;
    }
};

}  // namespace Tarvo
