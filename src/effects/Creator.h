#pragma once
#include <functional>

#include "platform/engine/Core.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace Tarvo {

// Copies templates and makes sprites for the machine's effects. Given a parent, a new object is put under
// it at the asked world position and takes on the parent's world scale.
class Creator {
public:
    // nullptr when the template is missing or bad. With destroyTime > 0 the copy goes after that long.
    static GameObject* InstantiatePrefab(const Template& prefab, Transform* parent, Vector3 position,
                                         float destroyTime = 0);
    // Every sprite in the copy, to its last descendant, draws on that layer and order.
    static GameObject* InstantiatePrefab(const Template& prefab, Transform* parent, Vector3 position,
                                         int sortingLayer, int sortingOrder);
    // A copy that plays once: when it carries an AnimCallBack, the animation's end destroys it (when asked)
    // and then runs completeCallback; without one, or when nothing could be copied, completeCallback runs
    // at once.
    static GameObject* InstantiateAnimPrefab(const Template& prefab, Transform* parent, Vector3 position,
                                             int sortingOrder, bool destroyAfterPlay,
                                             std::function<void()> completeCallback);

    static SpriteRenderer* CreateSprite(Transform* parent, SpritePtr sprite, Vector3 position);
    static SpriteRenderer* CreateSprite(Transform* parent, SpritePtr sprite, Vector3 position,
                                        int sortingOrder);
    static SpriteRenderer* CreateSprite(Transform* parent, SpritePtr sprite, Vector3 position,
                                        int sortingLayer, int sortingOrder);
    static SpriteRenderer* CreateSprite(Transform* parent, SpritePtr sprite, MaterialPtr material,
                                        Vector3 position, int sortingLayer, int sortingOrder);

private:
    static void Place(GameObject& go, Transform* parent, Vector3 position);
};

}  // namespace Tarvo
