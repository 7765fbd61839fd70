/*
 * Holds the scene tree: each object owns its components and children, and points back to its
 * parent and scene with plain pointers. Typed lookups scan the component list with dynamic_cast,
 * so asking for a base class works too, and they pass over components already marked for
 * destruction. Searches through children go depth first and by default skip inactive branches. The
 * Component templates at the end forward to the owning object and need the full GameObject type.
 */
#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace Tarvo {

class Scene;

// A scene object: a name, an active flag, a Transform, its components and its children (which it owns).
class GameObject final : public Object {
public:
    // Creates an object in the active scene, or under `parent` when given.
    static GameObject& Create(std::string name = "GameObject", Transform* parent = nullptr);

    std::string name;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene* scene() const;

    // The object's own switch, which can be on while a parent that is off keeps activeInHierarchy
    // false.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool on);

    template <class T>
    T& AddComponent() {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>();
        // The reference is taken before ownership moves, and stays valid as the vector grows
        // because the vector holds pointers.
        T& c = *owned;
        Attach(std::move(owned));
        return c;
    }
    // Adds a component by its registered type name; nullptr when no such type is registered.
    Component* AddComponent(const std::string& typeName);

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->DestroyRequested()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->DestroyRequested()) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        // Activity is tested before the components, so an inactive starting object gives nullptr
        // even when it has a T itself.
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        // A whole branch is searched before the next: with children A and B, a match deep under A
        // wins over one on B.
        for (auto& ch : children_)
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        // Starts at this object itself and ignores the active flags on the way up.
        for (const GameObject* g = this; g; g = g->parent_)
            if (auto* t = g->GetComponent<T>()) return t;
        return nullptr;
    }

    // Unlike the typed lookups, this list still includes components marked for destruction.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    GameObject* parentObject() const { return parent_; }

    // Use GameObject::Create; public only so the engine can own objects through unique_ptr.
    explicit GameObject(std::string objectName);
    ~GameObject() override;

private:
    friend class Transform;
    friend class World;
    friend class Scene;
    void Attach(std::unique_ptr<Component> c);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto* t : GetComponents<T>()) out.push_back(t);
        for (auto& ch : children_) ch->CollectInChildren(out, includeInactive);
    }
    void RefreshActive(bool parentActive);

    // Part of the object itself, so transform() can return a reference with no null case.
    Transform transform_{this};
    bool activeSelf_ = true;
    // Cached answer for the whole chain of parents, brought up to date by RefreshActive.
    bool activeInHierarchy_ = true;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
};

// This and the three below follow go_ without a null check, so they work only once Attach has set
// it.
template <class T>
T* Component::GetComponent() const {
    return go_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return go_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return go_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return go_->GetComponentInParent<T>();
}

}  // namespace Tarvo
