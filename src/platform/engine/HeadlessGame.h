#pragma once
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

    void RunFrames(int n) { engine_.Run(n); }
    // Frames until game time has moved on by `seconds` (at least one frame).
    void RunFor(float seconds);
    // Frames until `done` holds or `maxFrames` ran; whether it held.
    template <class F>
    bool RunUntil(F done, int maxFrames = 10000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            engine_.Step();
        }
        return done();
    }

private:
    Engine engine_;
};

}  // namespace Tarvo
