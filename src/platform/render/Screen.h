#pragma once

namespace Tarvo {

// The design resolution the game draws in, in pixels. The backend sets it; tests keep the default.
class Screen {
public:
    static int width();
    static int height();
    static void SetSize(int width, int height);
};

}  // namespace Tarvo
