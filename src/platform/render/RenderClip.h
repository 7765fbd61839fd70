#pragma once
#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/LiveList.h"
#include "platform/engine/Math.h"
#include "platform/render/RenderDevice.h"

namespace Tarvo {

class DrawContext;
class Renderer;

// A window in the object's x/y plane: renderers on this object and below it draw only inside it, as the
// window shows it on screen. A reel's drum is drawn through one, so what turns behind the frame stays
// hidden. The nearest clip above a renderer decides.
class RenderClip : public Component, public LiveList<RenderClip> {
public:
    Vector2 size{1, 1};  // local units
    Vector2 offset;      // the window's centre, local

    static void Fields(FieldList<RenderClip>& f) {
        f("size", &RenderClip::size)("offset", &RenderClip::offset);
    }

    // The window's bounds on screen in device pixels; nullopt when it covers nothing.
    std::optional<PixelRect> ScreenRect(const DrawContext& ctx) const;
    // The clip that holds the renderer, or nullptr.
    static const RenderClip* Of(const Renderer& renderer);

    void Awake() override { Join(this); }
    void OnDestroy() override { Leave(this); }
    ~RenderClip() override { Leave(this); }
};

}  // namespace Tarvo
