#include "platform/engine/HeadlessGame.h"

namespace Tarvo {

HeadlessGame::HeadlessGame(float fixedDelta) : engine_(EngineOptions{fixedDelta, false}) {}

HeadlessGame::~HeadlessGame() = default;

void HeadlessGame::RunFor(float seconds) {
    float end = Time::time() + seconds - 1e-5f;
    do {
        engine_.Step();
    } while (Time::time() < end);
}

}  // namespace Tarvo
