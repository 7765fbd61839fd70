/*
 * Drives the World, scene manager, main-thread queue and optional backend through one fixed order
 * of steps per frame. A new engine becomes the current one and remembers its predecessor, which
 * its destructor restores, so nested engines must be destroyed in reverse order.
 */
#include "platform/engine/Engine.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/engine/SceneManager.h"
#include "platform/engine/Task.h"

namespace Tarvo {
namespace {
Engine* current = nullptr;
double Seconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
constexpr float kMaxDelta = 1.0f / 3.0f;  // a long stall must not throw animations far ahead
}  // namespace

Engine::Engine(EngineOptions options) : options_(options), previous_(current) {
    MainThread::AdoptCurrentThread();
    world_ = std::make_unique<World>();
    current = this;
}

Engine::~Engine() {
    SceneManager::Reset();
    world_.reset();
    current = previous_;
}

Engine* Engine::Current() { return current; }

Event<>& Engine::FrameEnded() {
    static auto* ended = new Event<>();  // input subscribes from its own static state
    return *ended;
}

bool Engine::Step() {
    World& w = *world_;
    double now = Seconds();
    float delta = options_.fixedDelta;
    // The first measured frame has no earlier start and takes 1/60 s. Later ones take the time
    // between starts, so a 2 s stall gives 2 and is then cut to 1/3.
    if (delta <= 0) delta = lastFrameStart_ < 0 ? 1.0f / 60.0f : static_cast<float>(now - lastFrameStart_);
    delta = std::min(delta, kMaxDelta);
    lastFrameStart_ = now;

    w.BeginFrame(delta);
    // Closing the game does not cut the frame short: the remaining steps still run and Step
    // returns false at the end.
    if (backend_ && !backend_->PumpEvents()) quit_ = true;
    MainThread::Drain();
    w.StartPending();
    w.UpdateAll();
    w.ResumeRoutines();
    w.LateUpdateAll();
    w.FlushDestroyed();
    if (backend_) backend_->RenderFrame();
    w.ResumeEndOfFrameRoutines();
    // A second pass, for destruction requested by the end-of-frame routines.
    w.FlushDestroyed();
    SceneManager::Tick();
    FrameEnded().Raise();

    int fps = w.clock.targetFrameRate;
    if (options_.limitFrameRate && fps > 0) {
        // At 60 frames per second the budget is about 16.7 ms, so a frame that took 10 ms sleeps
        // about 6.7 ms.
        double budget = 1.0 / fps;
        double spent = Seconds() - now;
        if (spent < budget) std::this_thread::sleep_for(std::chrono::duration<double>(budget - spent));
    }
    return !quit_;
}

void Engine::Run(int frames) {
    for (int i = 0; frames <= 0 || i < frames; ++i)
        if (!Step()) break;
}

}  // namespace Tarvo
