#pragma once
#include <memory>

#include "platform/engine/Backend.h"
#include "platform/engine/Event.h"
#include "platform/engine/World.h"

namespace Tarvo {

struct EngineOptions {
    // Seconds per frame for a reproducible run (tests, headless); 0 measures real time.
    float fixedDelta = 0;
    // Sleep to hold the target frame rate (off for tests and headless runs).
    bool limitFrameRate = true;
};

// The frame loop. Per frame: time, events, main-thread work, Start, Update, routines, LateUpdate,
// destruction, drawing, end-of-frame routines, destruction, a pending scene change, then FrameEnded.
class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current();

    World& world() { return *world_; }
    void SetBackend(IBackend* backend) { backend_ = backend; }
    IBackend* backend() const { return backend_; }
    const EngineOptions& options() const { return options_; }

    // One frame; false once the game should end.
    bool Step();
    // Frames until quit, or `frames` of them when it is positive.
    void Run(int frames = -1);
    void Quit() { quit_ = true; }
    // Raised as the last step of every frame: per-frame answers (the pointer's "pressed this frame") reset
    // here, so whatever happens between frames counts for the next one.
    static Event<>& FrameEnded();
    bool quitRequested() const { return quit_; }

private:
    EngineOptions options_;
    std::unique_ptr<World> world_;
    IBackend* backend_ = nullptr;
    bool quit_ = false;
    double lastFrameStart_ = -1;
    Engine* previous_ = nullptr;
};

}  // namespace Tarvo
