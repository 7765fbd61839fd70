/*
 * Turns an orthographic camera's pose and size into mappings between world space and the screen,
 * and lists the enabled cameras in draw order. The mappings share one scale, pixels per world
 * unit. The point conversions use Screen's size with y up, while the device matrix takes a size
 * from its caller and flips y.
 */
#include "platform/render/Camera.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/render/Screen.h"

namespace Tarvo {
// Keeps the size above zero, since each scale below divides by it.
void Camera::OnValidate() { orthographicSize = std::max(orthographicSize, 0.001f); }

std::vector<Camera*> Camera::AllEnabled() {
    std::vector<Camera*> out;
    for (auto* c : All())
        if (c->isActiveAndEnabled() && !c->DestroyRequested()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return out;
}

Camera* Camera::main() {
    auto all = AllEnabled();
    return all.empty() ? nullptr : all.front();
}

// The camera's pose without its scale: a scaled camera object does not zoom.
Matrix4x4 Camera::ViewMatrix() const {
    return Matrix4x4::TRS(transform().position(), transform().rotation(), Vector3::One()).InverseAffine();
}

float Camera::ViewDepth(Vector3 world) const { return ViewMatrix().MultiplyPoint(world).z; }

Matrix4x4 Camera::WorldToDeviceMatrix(int width, int height) const {
    // With height 1000 and size 5, k is 500 / 5 = 100. Device rows grow downward, so a view y of 2
    // lands on row 500 - 200 = 300.
    float k = (height * 0.5f) / orthographicSize;
    Matrix4x4 s;
    s.m[0] = k;
    s.m[5] = -k;
    s.m[12] = width * 0.5f;
    s.m[13] = height * 0.5f;
    return s * ViewMatrix();
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 v = ViewMatrix().MultiplyPoint(world);
    float k = (Screen::height() * 0.5f) / orthographicSize;
    return {Screen::width() * 0.5f + v.x * k, Screen::height() * 0.5f + v.y * k, v.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    float k = (Screen::height() * 0.5f) / orthographicSize;
    Vector3 v{(screen.x - Screen::width() * 0.5f) / k, (screen.y - Screen::height() * 0.5f) / k, screen.z};
    return Matrix4x4::TRS(transform().position(), transform().rotation(), Vector3::One()).MultiplyPoint(v);
}

TARVO_COMPONENT(Camera);

}  // namespace Tarvo
