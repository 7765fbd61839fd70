/*
 * Steps the engine frame by frame until enough game time has passed or a condition holds.
 */
#include "platform/engine/HeadlessGame.h"

#include <chrono>
#include <thread>

namespace Tarvo {

HeadlessGame::HeadlessGame(float fixedDelta) : engine_(EngineOptions{fixedDelta, false}) {}

HeadlessGame::~HeadlessGame() = default;

void HeadlessGame::RunFor(float seconds) {
    // The small allowance keeps rounding in the summed frame times from costing an extra frame.
    float end = Time::time() + seconds - 1e-5f;
    do {
        engine_.Step();
    } while (Time::time() < end);
}

bool HeadlessGame::RunUntil(const std::function<bool()>& done, double timeoutSeconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    // Tested before the deadline, so a condition that already holds returns true without a step.
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        engine_.Step();
        if (!done()) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

}  // namespace Tarvo
