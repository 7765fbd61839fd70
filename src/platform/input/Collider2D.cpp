#include "platform/input/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"

namespace Tarvo {
namespace {

std::vector<Collider2D*>& List() {
    static auto* list = new std::vector<Collider2D*>();
    return *list;
}

}  // namespace

const std::vector<Collider2D*>& Collider2D::All() { return List(); }

void Collider2D::Awake() {
    if (!listed_) List().push_back(this);
    listed_ = true;
}

void Collider2D::OnDestroy() {
    if (listed_) std::erase(List(), this);
    listed_ = false;
}

Collider2D::~Collider2D() { Collider2D::OnDestroy(); }

bool Collider2D::OverlapPoint(Vector2 p) const {
    // The object's x and y axes as seen from the front: solve p = origin + a*X + b*Y for (a, b).
    Matrix4x4 m = transform().localToWorldMatrix();
    float ax = m.m[0], ay = m.m[1], bx = m.m[4], by = m.m[5];
    float det = ax * by - bx * ay;
    if (std::abs(det) < 1e-9f) return false;  // seen edge-on
    float dx = p.x - m.m[12], dy = p.y - m.m[13];
    Vector2 local{(dx * by - bx * dy) / det, (ax * dy - dx * ay) / det};
    return ContainsLocal(local - offset);
}

}  // namespace Tarvo
