#pragma once
#include <string>
#include <vector>

#include "platform/engine/Fields.h"

namespace Tarvo {

// Builds scene objects from scene data, and copies live objects. An object in scene data is
//   {"name": "Reel 1", "active": true, "position": [x, y, z], "rotation": [ex, ey, ez] or [qx, qy, qz, qw],
//    "scale": [x, y, z], "components": [{"type": "SlotPlayer", "enabled": true, "fields": {...}}],
//    "children": [...]}
// or a copy of a template: {"template": "CoinTemplate", "name": ..., "position": ..., "active": ...}.
// Every object of one build awakes after all of them exist and their references are resolved.
// Bad data throws SceneDataError naming the file and the place; nothing half-built is left behind.
class ObjectBuilder {
public:
    // The scene's "objects" array into the active scene.
    static std::vector<GameObject*> BuildScene(const Json& scene, const std::string& file);
    // One object (a template's root) under `parent`; its references are relative to its root ("." is the
    // root).
    static GameObject* BuildObject(const Json& object, const std::string& file, Transform* parent);
    // A copy of a live object and everything below it. References inside the copy point into the copy;
    // references outside keep their target.
    static GameObject* Copy(const GameObject& original, Transform* parent);
    // The object's data as BuildObject reads it (components that were never registered are left out).
    static Json Describe(const GameObject& object, FieldContext& ctx);
};

// Copies a live object (or the object of a component, giving the copy's component of the same type).
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
template <class T>
requires std::derived_from<T, Component> T* Instantiate(const T& original, Transform* parent = nullptr) {
    const GameObject& go = original.gameObject();
    GameObject* copy = Instantiate(go, parent);
    if (!copy) return nullptr;
    std::size_t index = 0;
    for (auto& c : go.components()) {
        if (c.get() == &original) break;
        ++index;
    }
    return index < copy->components().size() ? dynamic_cast<T*>(copy->components()[index].get()) : nullptr;
}

}  // namespace Tarvo
