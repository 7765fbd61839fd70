#pragma once
#include "platform/engine/Core.h"

namespace Tarvo {

class SlotSymbol;

// A fixed probe in a reel's window, one per visible row: reports the tile under it.
class RayCaster : public Component {
public:
    int ID = 0;  // the symbol the statistics put here; set by the pay lines

    // The front-most tile whose collider holds the probe's world (x, y); nullptr when none does. Other
    // colliders over the window (line buttons, the frame) are passed over.
    SlotSymbol* GetSymbol() const;
};

}  // namespace Tarvo
