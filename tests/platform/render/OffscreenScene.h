#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/engine/HeadlessGame.h"
#include "platform/render/Camera.h"
#include "platform/render/SdlBackend.h"

namespace Tarvo {

// A 64×64 offscreen screen with a camera looking at the origin, 32 pixels a unit, and the drawn pixels.
class OffscreenScene : public ::testing::Test {
protected:
    void SetUp() override {
        backend =
            SdlBackend::Create({.render = {.headless = true, .width = 64, .height = 64}, .audio = false});
        ASSERT_TRUE(backend);
        auto& cam = game.Spawn<Camera>("Camera");
        cam.orthographicSize = 1;
        cam.backgroundColor = Color::Black();
        cam.transform().SetPosition({0, 0, -10});
    }
    // Draws one frame and reads it back, top row first.
    std::vector<Rgba8> Draw(int& w, int& h) {
        backend->Draw();
        std::vector<Rgba8> px;
        backend->device().ReadPixels(w, h, px);
        return px;
    }

    HeadlessGame game;
    std::unique_ptr<SdlBackend> backend;
};

}  // namespace Tarvo
