#include "platform/input/Collider2D.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/render/PlanePoint.h"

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
    Vector2 local;
    if (!PlanePointAt(transform().localToWorldMatrix(), p, local)) return false;  // seen edge-on
    return ContainsLocal(local - offset);
}

}  // namespace Tarvo
