/*
 * Looks up a scene's root objects by name.
 */
#include "platform/engine/Scene.h"

#include "platform/engine/GameObject.h"

namespace Tarvo {

// Defined here because destroying the roots needs the complete GameObject type.
Scene::~Scene() = default;

GameObject* Scene::FindRoot(const std::string& objectName) const {
    // Roots already waiting for destruction are passed over.
    for (auto& r : roots_)
        if (r->name == objectName && !r->DestroyRequested()) return r.get();
    return nullptr;
}

}  // namespace Tarvo
