#pragma once

namespace Tarvo {

// What the frame loop needs from a screen: events at the start of a frame, a picture after LateUpdate.
class IBackend {
public:
    virtual ~IBackend() = default;
    // Reads window and pointer events; false when the player closed the game.
    virtual bool PumpEvents() = 0;
    virtual void RenderFrame() = 0;
};

}  // namespace Tarvo
