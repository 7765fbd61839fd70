#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/LiveList.h"
#include "platform/engine/Math.h"

namespace Tarvo {

// An orthographic camera looking along its forward (+z) axis. Screen points are design pixels with y from
// the bottom, as pointer positions come.
class Camera : public Component, public LiveList<Camera> {
public:
    float orthographicSize = 5;  // half the screen's height, in world units
    Color backgroundColor{0.1f, 0.1f, 0.16f, 1};
    float depth = 0;  // cameras draw from the lowest depth up

    static void Fields(FieldList<Camera>& f) {
        f("orthographicSize", &Camera::orthographicSize)("backgroundColor", &Camera::backgroundColor)(
            "depth", &Camera::depth);
    }
    void OnValidate() override;

    // The enabled camera of the lowest depth, or nullptr.
    static Camera* main();
    static std::vector<Camera*> AllEnabled();  // by depth

    Vector3 WorldToScreenPoint(Vector3 world) const;   // z: distance in front of the camera
    Vector3 ScreenToWorldPoint(Vector3 screen) const;  // screen z: distance in front of the camera
    // World space into device pixels (y down) for a screen of that size.
    Matrix4x4 WorldToDeviceMatrix(int width, int height) const;
    float ViewDepth(Vector3 world) const;

    void Awake() override { Join(this); }
    void OnDestroy() override { Leave(this); }
    ~Camera() override { Leave(this); }

private:
    Matrix4x4 ViewMatrix() const;
};

}  // namespace Tarvo
