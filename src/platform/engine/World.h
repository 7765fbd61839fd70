#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Scene.h"

namespace Tarvo {

// Game time as the frame loop counts it.
struct FrameClock {
    float time = 0;          // game seconds since start (scaled)
    float deltaTime = 0;     // seconds of the current frame (scaled)
    float unscaledTime = 0;  // real seconds since start
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    int frameCount = 0;
    int targetFrameRate = -1;  // -1: as fast as the display allows
};

struct RoutineRun {
    RoutineHandle id = 0;
    Component* owner = nullptr;
    std::weak_ptr<char> ownerLife;
    Routine top;
    std::coroutine_handle<Routine::promise_type> current;
    WaitKind kind = WaitKind::None;
    double until = 0;
    int frame = 0;
    std::function<bool()> predicate;
    bool whileMode = false;
    bool finished = false;
    bool stopped = false;
    bool running = false;
};

// Owns the scenes and every object in them, and runs their lifecycle. One world is current at a time.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static World* CurrentOrNull();

    FrameClock clock;

    Scene& activeScene() { return *active_; }
    Scene& persistentScene() { return *persistent_; }
    // Replaces the active scene: everything in it is destroyed (OnDestroy runs), persistent objects stay.
    Scene& ReplaceActiveScene(std::string name, int buildIndex);
    // Raised before the active scene's objects go (a scene change, or the world ending), while every one of
    // them still works: what must be settled with another object (a prize with the account) is settled here.
    Event<Scene&>& sceneUnloading() { return sceneUnloading_; }

    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    void Destroy(Object* o, float delaySeconds = 0);
    void DontDestroyOnLoad(GameObject& root);

    // While a batch is open, new components wait for Awake until the batch closes (scene and template
    // building: designer references are resolved first).
    void BeginBatch() { ++batch_; }
    void EndBatch();
    // Takes away everything the open batches built (bad scene data) without waking any of it.
    void AbortBatch();

    // Frame phases, in the order the loop calls them.
    void BeginFrame(float unscaledDelta);
    void StartPending();
    void UpdateAll();
    void ResumeRoutines();
    void LateUpdateAll();
    void ResumeEndOfFrameRoutines();
    void FlushDestroyed();

    // Routines
    RoutineHandle StartRoutine(Component& owner, Routine routine);
    void StopRoutine(RoutineHandle id);
    void StopRoutinesOf(const Component& owner);
    std::size_t RunningRoutines() const;
    RoutineRun* CurrentRun() { return currentRun_; }

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (auto* c : components_)
            if (auto* t = dynamic_cast<T*>(c);
                t && !c->DestroyRequested() && (includeInactive || c->gameObject().activeInHierarchy()))
                return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto* c : components_)
            if (auto* t = dynamic_cast<T*>(c);
                t && !c->DestroyRequested() && (includeInactive || c->gameObject().activeInHierarchy()))
                out.push_back(t);
        return out;
    }
    // The root object, or an object by path "Root/Child/Grandchild", in the active or persistent scene.
    GameObject* Find(std::string_view path) const;

    std::size_t ComponentCount() const { return components_.size() - freeSlots_; }

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;
    void Register(Component& c);
    void Activated(GameObject& go);    // became active in hierarchy
    void Deactivated(GameObject& go);  // became inactive in hierarchy
    void Awaken(Component& c);
    void EnableComponent(Component& c);
    void DisableComponent(Component& c);
    void MarkDestroy(GameObject& go);
    void ReallyDestroy(GameObject& go);
    void ReallyDestroy(Component& c);
    void ExpireComponent(Component& c);
    void Resume(RoutineRun& run);
    void SweepRoutines();
    std::unique_ptr<GameObject> Detach(GameObject& go);

    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    Event<Scene&> sceneUnloading_;
    std::vector<Component*> components_;
    std::size_t freeSlots_ = 0;
    std::vector<Component*> pendingAwake_;
    int batch_ = 0;
    std::vector<std::weak_ptr<char>> batchLives_;
    std::vector<GameObject*> batchObjects_;
    std::vector<Object*> pendingDestroy_;
    struct Delayed {
        float at;
        std::weak_ptr<char> life;
        Object* target;
    };
    std::vector<Delayed> delayedDestroy_;
    std::vector<std::unique_ptr<RoutineRun>> routines_;
    RoutineHandle nextRoutine_ = 1;
    RoutineRun* currentRun_ = nullptr;
    World* previous_ = nullptr;
};

// Free helpers in the style the game's code reads best with.
void Destroy(Object* o, float delaySeconds = 0);
inline void Destroy(Object& o, float delaySeconds = 0) { Destroy(&o, delaySeconds); }
void DontDestroyOnLoad(GameObject& root);

}  // namespace Tarvo
