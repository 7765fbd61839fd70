#pragma once
#include "platform/engine/Math.h"
#include "screens/Position.h"

namespace Tarvo {

// The named places of a window's panel inside the screen area S (its world corners, counter-clockwise from
// the lower-left): "Out" places put a panel of world size w x h just outside an edge, "In" places just
// inside it. x and y follow the place; z stays; CustomPosition gives `custom` as it is, AsIs `current`.
class WindowPlacement {
public:
    static Vector3 Place(Position where, const Vector3 (&area)[4], Vector2 panelSize, Vector3 current,
                         Vector3 custom);
    // The world size of a rectangle from its corners.
    static Vector2 Size(const Vector3 (&corners)[4]);
};

}  // namespace Tarvo
