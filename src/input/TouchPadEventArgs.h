#pragma once
#include <cstdint>
#include <vector>

#include "platform/engine/Core.h"
#include "platform/input/Collider2D.h"

namespace Tarvo {

class TouchPadMessageTarget;

// The record of one touch, shared by every message the touch sends.
class TouchPadEventArgs {
public:
    enum class Phase { Began = 0, Moved = 1, Ended = 3 };

    Ref<TouchPadMessageTarget> firstSelected;
    std::vector<Ref<Collider2D>> hits;  // under the latest position, in the point query's order
    Vector2 touchDeltaPosRaw;
    Vector2 priorityAxe;
    Vector2 lastDragDir;
    Vector3 wPos;
    Vector2 touchPos;
    std::uint64_t touch = 0;  // which touch this is: a new number for every press

    Vector2 DragDirection() const { return touchDeltaPosRaw; }
    Vector2 PriorAxe() const { return priorityAxe; }
    Vector2 LastDragDirection() const { return lastDragDir; }
    Vector3 WorldPos() const { return wPos; }

    void SetTouch(Vector2 position, Vector2 delta, Phase phase);
    // (1, 0) when the step is mostly sideways, else (0, 1).
    static Vector2 GetPriorityOneDirAbs(Vector2 dir);
    GameObject* GetIconDrag() const;
    // Whether the collider is under the latest position.
    bool Hits(const Collider2D* collider) const;
};

}  // namespace Tarvo
