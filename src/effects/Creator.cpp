/*
 * Makes scene objects through helpers built on one another: the prefab calls share the first
 * InstantiatePrefab, each fuller CreateSprite adds a setting to a shorter one, and both families
 * position their objects through Place. Nothing is remembered here, so a caller that keeps a
 * returned pointer must allow for the object being destroyed later.
 */
#include "effects/Creator.h"

#include "effects/AnimCallBack.h"

namespace Tarvo {

void Creator::Place(GameObject& go, Transform* parent, Vector3 position) {
    go.transform().SetPosition(position);
    if (parent) {
        // The scale is set before attaching because SetParent is told to keep the world placement.
        // Under a parent of world scale 2 the object ends at world scale 2; attached first, it
        // would be scaled twice and reach 4. The template's own scale is replaced, but without a
        // parent it stays.
        go.transform().SetLocalScale(parent->lossyScale());
        go.transform().SetParent(parent, true);
    }
}

GameObject* Creator::InstantiatePrefab(const Template& prefab, Transform* parent, Vector3 position,
                                       float destroyTime) {
    if (!prefab.valid()) return nullptr;
    GameObject* go = prefab.Instantiate();
    if (!go) return nullptr;
    Place(*go, parent, position);
    // With zero or less, the copy stays until something else destroys it.
    if (destroyTime > 0) Destroy(go, destroyTime);
    return go;
}

GameObject* Creator::InstantiatePrefab(const Template& prefab, Transform* parent, Vector3 position,
                                       int sortingLayer, int sortingOrder) {
    GameObject* go = InstantiatePrefab(prefab, parent, position, 0.0f);
    if (!go) return nullptr;
    for (auto* sr : go->GetComponentsInChildren<SpriteRenderer>(true)) {
        sr->sortingLayerID = sortingLayer;
        sr->sortingOrder = sortingOrder;
    }
    return go;
}

GameObject* Creator::InstantiateAnimPrefab(const Template& prefab, Transform* parent, Vector3 position,
                                           int sortingOrder, bool destroyAfterPlay,
                                           std::function<void()> completeCallback) {
    GameObject* go = InstantiatePrefab(prefab, parent, position, 0.0f);
    if (!go) {
        // Run even on failure, so a caller that continues from this callback is not left waiting.
        if (completeCallback) completeCallback();
        return nullptr;
    }
    if (auto* sr = go->GetComponent<SpriteRenderer>()) sr->sortingOrder = sortingOrder;
    auto* callBack = go->GetComponent<AnimCallBack>();
    // Nothing would report the animation's end, so the callback runs now and the copy stays, even
    // with destroyAfterPlay set.
    if (!callBack) {
        if (completeCallback) completeCallback();
        return go;
    }
    // A Ref and not the raw pointer, since the copy may be destroyed before its animation ends.
    Ref<GameObject> copy = go;
    callBack->SetEndCallBack([copy, destroyAfterPlay, completeCallback] {
        if (destroyAfterPlay && copy) Destroy(copy.get());
        if (completeCallback) completeCallback();
    });
    return go;
}

SpriteRenderer* Creator::CreateSprite(Transform* parent, SpritePtr sprite, Vector3 position) {
    // A null sprite is allowed and gives an object named "Sprite". The name is read here, before
    // the pointer is moved into the renderer below.
    GameObject& go = GameObject::Create(sprite ? sprite->name : "Sprite");
    Place(go, parent, position);
    auto& sr = go.AddComponent<SpriteRenderer>();
    sr.sprite = std::move(sprite);
    return &sr;
}

SpriteRenderer* Creator::CreateSprite(Transform* parent, SpritePtr sprite, Vector3 position,
                                      int sortingOrder) {
    SpriteRenderer* sr = CreateSprite(parent, std::move(sprite), position);
    // No null test is needed: the shorter overload returns the address of a component it has just
    // added.
    sr->sortingOrder = sortingOrder;
    return sr;
}

SpriteRenderer* Creator::CreateSprite(Transform* parent, SpritePtr sprite, Vector3 position, int sortingLayer,
                                      int sortingOrder) {
    SpriteRenderer* sr = CreateSprite(parent, std::move(sprite), position, sortingOrder);
    sr->sortingLayerID = sortingLayer;
    return sr;
}

SpriteRenderer* Creator::CreateSprite(Transform* parent, SpritePtr sprite, MaterialPtr material,
                                      Vector3 position, int sortingLayer, int sortingOrder) {
    SpriteRenderer* sr = CreateSprite(parent, std::move(sprite), position, sortingLayer, sortingOrder);
    // A null material is stored as well, replacing whatever the renderer began with.
    sr->material = std::move(material);
    return sr;
}

}  // namespace Tarvo
