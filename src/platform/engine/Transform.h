#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace Tarvo {

class GameObject;

// Position, rotation and scale of a scene object, local to its parent. The hierarchy itself is kept by
// GameObject (which owns its children); a Transform reads it from there.
class Transform final : public Object {
public:
    GameObject& gameObject() const { return *go_; }

    Transform* parent() const;
    // Moves the object under another parent (nullptr: a root of its scene), keeping its world pose if asked.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    std::size_t childCount() const;
    Transform* GetChild(std::size_t index) const;
    Transform* Find(std::string_view pathOrName) const;  // "a/b/c" below this one
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    bool IsChildOf(const Transform& other) const;

    Vector3 localPosition() const { return localPosition_; }
    Quaternion localRotation() const { return localRotation_; }
    Vector3 localScale() const { return localScale_; }
    Vector3 localEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalPosition(Vector3 p) {
        localPosition_ = p;
        ++positionWrites_;
    }
    void SetLocalRotation(Quaternion r) { localRotation_ = r; }
    void SetLocalScale(Vector3 s) { localScale_ = s; }
    void SetLocalEulerAngles(Vector3 degrees) { localRotation_ = Quaternion::Euler(degrees); }

    Vector3 position() const;
    Quaternion rotation() const;
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    Vector3 lossyScale() const;
    void SetPosition(Vector3 p);
    void SetRotation(Quaternion r);
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }

    // How many times the position was set: lets a component tell whether code moved the object since it
    // last looked.
    std::uint32_t positionWrites() const { return positionWrites_; }

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().InverseAffine(); }
    Vector3 TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint(p); }
    Vector3 InverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().MultiplyPoint(p); }
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
    void Translate(Vector3 delta, bool worldSpace = false);
    void Rotate(Vector3 eulerDegrees, bool worldSpace = false);

    Vector3 up() const { return rotation() * Vector3{0, 1, 0}; }
    Vector3 right() const { return rotation() * Vector3{1, 0, 0}; }
    Vector3 forward() const { return rotation() * Vector3{0, 0, 1}; }

private:
    friend class GameObject;
    explicit Transform(GameObject* go) : go_(go) {}
    GameObject* go_;
    Vector3 localPosition_{};
    Quaternion localRotation_{};
    Vector3 localScale_{1, 1, 1};
    std::uint32_t positionWrites_ = 0;
};

}  // namespace Tarvo
