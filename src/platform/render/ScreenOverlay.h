#pragma once
#include <functional>

namespace Tarvo {

class DrawContext;

// What is drawn over the world in screen space, after every renderer. The canvas installs itself here,
// so drawing needs to know nothing about widgets.
class ScreenOverlay {
public:
    using Pass = std::function<void(DrawContext& ctx)>;
    static void Install(Pass pass);
    static void Draw(DrawContext& ctx);
};

}  // namespace Tarvo
