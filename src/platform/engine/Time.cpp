/*
 * Forwards each call to the clock of the current World, looked up anew every time, so the values
 * follow whichever world is current.
 */
#include "platform/engine/Time.h"

#include "platform/engine/World.h"

namespace Tarvo {
namespace {
FrameClock& C() { return World::Current().clock; }
}  // namespace

float Time::time() { return C().time; }
float Time::deltaTime() { return C().deltaTime; }
float Time::unscaledTime() { return C().unscaledTime; }
float Time::unscaledDeltaTime() { return C().unscaledDeltaTime; }
float Time::timeScale() { return C().timeScale; }
// A negative scale becomes 0, so -0.5 stops scaled time rather than reversing it; there is no
// upper limit.
void Time::SetTimeScale(float scale) { C().timeScale = scale < 0 ? 0 : scale; }
int Time::frameCount() { return C().frameCount; }

int Application::targetFrameRate() { return C().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { C().targetFrameRate = fps; }

}  // namespace Tarvo
