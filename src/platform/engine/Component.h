#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace Tarvo {

class GameObject;
class Transform;

// Behaviour attached to a scene object. The engine calls, in order: Awake (created, or first activated),
// OnEnable, Start (before its first Update), Update and LateUpdate every frame while active and enabled,
// OnDisable, and OnDestroy when it is really destroyed (end of frame). OnValidate runs after designer
// values were read, to clamp them.
class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *go_; }
    Transform& transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;

    // The registered type name ("SlotPlayer"), empty for types never registered.
    const std::string& TypeName() const;

    // Frame routines: run at once up to the first wait; stopped when this component is destroyed or its
    // object is deactivated.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnValidate() {}

protected:
    Component() = default;

private:
    friend class World;
    friend class GameObject;
    GameObject* go_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;
    std::int32_t registryIndex_ = -1;
    const std::string* typeName_ = nullptr;
};

}  // namespace Tarvo
