/*
 * Carries out the changes to a GameObject that the World takes part in: it creates objects,
 * registers each attached component, and is told when an object's effective active state flips as
 * a change passes down the tree.
 */
#include "platform/engine/GameObject.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/World.h"

namespace Tarvo {

GameObject::GameObject(std::string objectName) : name(std::move(objectName)) {}
GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, Transform* parent) {
    return World::Current().CreateObject(std::move(name), parent);
}

Scene* GameObject::scene() const { return scene_; }

void GameObject::SetActive(bool on) {
    if (activeSelf_ == on) return;
    activeSelf_ = on;
    RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::RefreshActive(bool parentActive) {
    bool now = parentActive && activeSelf_;
    if (now == activeInHierarchy_) {
        // children may still differ when reparented
        for (auto& ch : children_) ch->RefreshActive(now);
        return;
    }
    // The flag is set and the World told before the children are visited, so a parent is reported
    // ahead of its children.
    activeInHierarchy_ = now;
    if (now)
        World::Current().Activated(*this);
    else
        World::Current().Deactivated(*this);
    for (auto& ch : children_) ch->RefreshActive(now);
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component& ref = *c;
    // The owner link comes first, so the component already knows its object when the World
    // registers it.
    ref.go_ = this;
    components_.push_back(std::move(c));
    World::Current().Register(ref);
}

Component* GameObject::AddComponent(const std::string& typeName) {
    auto* type = ComponentRegistry::Find(typeName);
    if (!type) return nullptr;
    auto owned = type->create();
    Component* c = owned.get();
    Attach(std::move(owned));
    return c;
}

}  // namespace Tarvo
