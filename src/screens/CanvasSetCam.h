#pragma once
#include "platform/engine/Core.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"

namespace Tarvo {

// Gives its canvas the main camera when the canvas has none.
class CanvasSetCam : public Component {
public:
    Ref<Camera> cam;
    Ref<Canvas> c;
    static void Fields(FieldList<CanvasSetCam>& f) { f("cam", &CanvasSetCam::cam)("c", &CanvasSetCam::c); }
    void Update() override;
};

}  // namespace Tarvo
