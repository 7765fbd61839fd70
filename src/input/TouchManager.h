#pragma once

namespace Tarvo {

class TouchManager {
public:
    // True on a phone or tablet; false on a desktop and every other kind of device.
    static bool IsMobileDevice();
};

}  // namespace Tarvo
