/*
 * Gives window tests a running headless game with a SlotGuiController in it, plus a builder for
 * small test windows. SetUp clears the input state and runs one frame, so a test body starts with
 * the controller already in the world. Window returns a template for the test to open, and PanelOf
 * reads back where the panel of the opened window stands.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/HeadlessGame.h"
#include "platform/engine/Template.h"
#include "platform/input/PointerInput.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasInput.h"
#include "platform/ui/RectTransform.h"
#include "screens/GuiController.h"
#include "screens/SlotGuiController.h"

namespace Tarvo {

// A window manager on a 1280 x 720 canvas, at the slot scenes' frame rate.
class WindowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Both input classes keep static state, so a press left by an earlier test would otherwise
        // reach this one.
        PointerInput::Reset();
        CanvasInput::Reset();
        gui = &game.Spawn<SlotGuiController>("Windows", [](SlotGuiController& g) {
            g.gameObject().AddComponent<Canvas>();
            g.MessageWindowPrefab = Template::Load("MessageWindow");
        });
        game.RunFrames(1);
    }

    // A window of our own: a backdrop over the whole screen and a panel of 200 x 100 (at `panelScale`), with
    // the given fader options.
    static Template Window(const std::string& name, Json options, float panelScale = 1,
                           const char* controller = "ScreenPU") {
        // Anchors at 0 and 1 with no extra size make a rectangle as large as its parent; the root
        // and the backdrop share it.
        Json stretch = {{"type", "RectTransform"},
                        {"fields", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}}}};
        // The fader's fields name the children "Back" and "Panel", so a renamed child needs its
        // field changed too.
        Json data = {
            {"name", name},
            {"components",
             {stretch,
              {{"type", controller}},
              {{"type", "GuiFader_v2"},
               {"fields", {{"backGround", "Back"}, {"guiPanel", "Panel"}, {"winOptions", options}}}}}},
            {"children",
             {{{"name", "Back"}, {"components", {stretch, {{"type", "Image"}}}}},
              {{"name", "Panel"},
               {"scale", {panelScale, panelScale, 1}},
               {"components",
                {{{"type", "RectTransform"}, {"fields", {{"sizeDelta", {200, 100}}}}},
                 {{"type", "Image"}}}}}}}};
        return Template::FromJson(name, data);
    }
    // Relies on Window listing the backdrop first and the panel second.
    static Vector3 PanelOf(PopUpsController& w) {
        return w.gameObject().children()[1]->transform().position();
    }

    HeadlessGame game{1.0f / 35};
    SlotGuiController* gui = nullptr;
};

}  // namespace Tarvo
