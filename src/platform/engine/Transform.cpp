/*
 * Answers hierarchy questions from the lists that GameObject and Scene own, and derives world
 * poses from local ones. No world value is cached: each query walks up the parents, so a change to
 * a parent shows at once in its children, at a cost that grows with depth. Setting a world pose
 * converts it to local values through the current parent, so the parent link must be right
 * beforehand.
 */
#include "platform/engine/Transform.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace Tarvo {

Transform* Transform::parent() const { return go_->parent_ ? &go_->parent_->transform_ : nullptr; }

std::size_t Transform::childCount() const { return go_->children_.size(); }

Transform* Transform::GetChild(std::size_t index) const {
    return index < go_->children_.size() ? &go_->children_[index]->transform_ : nullptr;
}

// Walks one name per level: "a/b" looks for "a" here, then "b" below it. An empty path gives this
// transform. The first child with a matching name is taken without going back, so a second "a"
// that holds the "b" is not tried.
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        auto part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (auto& ch : at->go_->children_)
            if (ch->name == part) {
                next = &ch->transform_;
                break;
            }
        if (!next) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(at);
}

// A transform counts as its own child here; SetParent relies on that to refuse an object as its
// own parent.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent())
        if (t == &other) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    auto& list = go_->parent_ ? go_->parent_->children_ : go_->scene_->roots_;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == go_) return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    auto& list = go_->parent_ ? go_->parent_->children_ : go_->scene_->roots_;
    int from = GetSiblingIndex();
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    // The list owns the object, so ownership is taken out before erase, which would otherwise
    // destroy it. The index is the final place: moving A to 2 in A B C D leaves B C D, then gives
    // B C A D.
    auto owned = std::move(list[from]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + index, std::move(owned));
}

// The huge index is clamped to the last place.
void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(1 << 30)); }

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent()) return;
    if (newParent && newParent->IsChildOf(*this)) return;  // would make a loop
    // The world pose depends on the old parents, so it is read before the object is detached.
    Vector3 wp = position();
    Quaternion wr = rotation();
    Vector3 ws = lossyScale();
    // `owned` is the sole owner until it is pushed into the new list.
    auto owned = World::Current().Detach(*go_);
    if (newParent) {
        go_->parent_ = newParent->go_;
        go_->scene_ = newParent->go_->scene_;
        newParent->go_->children_.push_back(std::move(owned));
    } else {
        go_->parent_ = nullptr;
        Scene& s = go_->scene_ ? *go_->scene_ : World::Current().activeScene();
        go_->scene_ = &s;
        s.roots_.push_back(std::move(owned));
    }
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        // Dividing per axis undoes the product in lossyScale: world scale 4 under a parent of 2
        // gives local 2. A zero parent axis cannot be undone, so the world value is stored as it
        // is.
        Vector3 ps = newParent ? newParent->lossyScale() : Vector3::One();
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        localScale_ = {div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)};
    }
    bool parentActive = newParent ? newParent->go_->activeInHierarchy_ : true;
    // Comes last, so the active state is refreshed with the new links and pose in place. A root
    // counts as having an active parent.
    go_->RefreshActive(parentActive);
}

Vector3 Transform::position() const {
    // The object's own rotation and scale do not move its origin, so the parent's matrix is
    // enough.
    const Transform* p = parent();
    return p ? p->localToWorldMatrix().MultiplyPoint(localPosition_) : localPosition_;
}

Quaternion Transform::rotation() const {
    Quaternion r = localRotation_;
    for (const Transform* p = parent(); p; p = p->parent()) r = p->localRotation_ * r;
    return r;
}

// Multiplies the scales axis by axis and ignores rotation, so under a rotated child with uneven
// parent scale it can differ from what the matrix does.
Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (const Transform* p = parent(); p; p = p->parent()) s = Vector3::Scale(p->localScale_, s);
    return s;
}

void Transform::SetPosition(Vector3 p) {
    const Transform* par = parent();
    // Goes through SetLocalPosition so that positionWrites counts world moves too.
    SetLocalPosition(par ? par->worldToLocalMatrix().MultiplyPoint(p) : p);
}

void Transform::SetRotation(Quaternion r) {
    const Transform* par = parent();
    // With parent rotation P this stores P⁻¹ * r, so rotation() gives P * P⁻¹ * r = r.
    localRotation_ = par ? par->rotation().Inverse() * r : r;
}

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 m = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    // Parents multiply on the left, so a point passes through the object's own transform first and
    // the root's last.
    for (const Transform* p = parent(); p; p = p->parent())
        m = Matrix4x4::TRS(p->localPosition_, p->localRotation_, p->localScale_) * m;
    return m;
}

// A local delta is turned by the rotation but not scaled: 1 along x moves one world unit even at
// scale 2.
void Transform::Translate(Vector3 delta, bool worldSpace) {
    if (worldSpace)
        SetPosition(position() + delta);
    else
        SetPosition(position() + rotation() * delta);
}

void Transform::Rotate(Vector3 eulerDegrees, bool worldSpace) {
    Quaternion q = Quaternion::Euler(eulerDegrees);
    // Multiplying on the left turns about the world axes, on the right about the object's own.
    if (worldSpace)
        SetRotation(q * rotation());
    else
        localRotation_ = localRotation_ * q;
}

}  // namespace Tarvo
