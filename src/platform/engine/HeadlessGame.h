#pragma once
#include <functional>
#include <string>

#include "platform/engine/Core.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace Tarvo {

// A whole engine with no window, driven with a fixed frame delta: what tests and the headless mode run.
class HeadlessGame {
public:
    explicit HeadlessGame(float fixedDelta = 1.0f / 60.0f);
    ~HeadlessGame();

    Engine& engine() { return engine_; }
    World& world() { return engine_.world(); }

    GameObject& CreateObject(std::string name = "GameObject", Transform* parent = nullptr) {
        return GameObject::Create(std::move(name), parent);
    }
    template <class T>
    T& Spawn(std::string name = "") {
        return CreateObject(name.empty() ? "GameObject" : std::move(name)).AddComponent<T>();
    }
    // Spawns with designer values set before the component awakes, as scene data would set them.
    template <class T, class Configure>
    T& Spawn(std::string name, Configure configure) {
        world().BeginBatch();
        T& t = CreateObject(name.empty() ? "GameObject" : std::move(name)).AddComponent<T>();
        configure(t);
        world().EndBatch();
        return t;
    }

    void RunFrames(int n) { engine_.Run(n); }
    // Frames until game time has moved on by `seconds` (at least one frame).
    void RunFor(float seconds);
    // Frames until `done` holds or `timeoutSeconds` of real time pass (work on other threads needs real
    // time); whether it held. Waits a little between frames so a worker can get on.
    bool RunUntil(const std::function<bool()>& done, double timeoutSeconds = 10);

private:
    Engine engine_;
};

}  // namespace Tarvo
