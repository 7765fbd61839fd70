#pragma once
#include <memory>
#include <string>

#include "platform/engine/Backend.h"
#include "platform/render/RenderDevice.h"

namespace Tarvo {

struct BackendOptions {
    RenderOptions render;
    // Open the sound device (silent with one log line where there is none). Off: always silent.
    bool audio = true;
};

// The game's screen, pointer, keyboard and sound over SDL: a real window, or the offscreen software renderer
// for headless runs and screenshot tests. While it lives it is the game's audio output, browser and (with a
// window) clipboard.
class SdlBackend final : public IBackend {
public:
    // nullptr (logged) when no screen can be made.
    static std::unique_ptr<SdlBackend> Create(const BackendOptions& options);
    ~SdlBackend() override;

    bool PumpEvents() override;
    void RenderFrame() override;

    // Draws the current scene and writes it as PNG, without showing the frame.
    bool SaveScreenshot(const std::string& path);
    // Draws the current scene into the device without showing it (benchmarks, tests that read pixels).
    void Draw();
    RenderDevice& device() { return *device_; }

    struct Impl;

private:
    SdlBackend() = default;
    std::unique_ptr<RenderDevice> device_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace Tarvo
