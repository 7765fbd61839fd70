#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/LiveList.h"
#include "platform/engine/Math.h"

namespace Tarvo {

// Base of the 2-D shapes that world-space point queries find. A shape lies in its object's x/y plane and is
// tested as it appears on screen: a box turned about the horizontal axis covers less height.
class Collider2D : public Component, public LiveList<Collider2D> {
public:
    Vector2 offset;
    static void Fields(FieldList<Collider2D>& f) { f("offset", &Collider2D::offset); }

    // Whether the world point (x, y) is inside.
    bool OverlapPoint(Vector2 world) const;

    void Awake() override { Join(this); }
    void OnDestroy() override { Leave(this); }
    ~Collider2D() override { Leave(this); }

protected:
    // The test in the object's own plane.
    virtual bool ContainsLocal(Vector2 local) const = 0;
};

}  // namespace Tarvo
