#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/LiveList.h"

namespace Tarvo {

class Camera;
class DrawContext;
class Graphic;

// A screen-space layer of interface elements over the world. Its children's world coordinates are design
// pixels from the screen's lower-left corner. Canvases draw by sortingOrder, each in hierarchy order
// (a parent before its children, children in sibling order).
class Canvas : public Component, public LiveList<Canvas> {
public:
    int sortingOrder = 0;
    Ref<Camera> worldCamera;  // the camera it is drawn for (a screen canvas draws over all)
    static void Fields(FieldList<Canvas>& f) { f("sortingOrder", &Canvas::sortingOrder); }

    void Awake() override;
    void OnDestroy() override { Leave(this); }
    ~Canvas() override { Leave(this); }

    // Enabled canvases that are not inside another canvas, lowest sortingOrder first.
    static std::vector<Canvas*> RootCanvases();
    // The canvas's active, enabled graphics in drawing order.
    std::vector<Graphic*> Graphics() const;
    void Draw(DrawContext& ctx);
    void FitToScreen();
};

}  // namespace Tarvo
