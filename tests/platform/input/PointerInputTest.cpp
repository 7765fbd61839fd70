#include "platform/input/PointerInput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/HeadlessGame.h"
#include "platform/input/InterfaceRouter.h"

namespace Tarvo {
namespace {

// Polls the pointer as a touch layer would, in Update and again in LateUpdate of the same frame.
class Poller : public Component {
public:
    std::vector<std::string> seen;
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }

private:
    void Note(const char* when) {
        std::string s = std::to_string(Time::frameCount()) + " " + when + ":";
        if (PointerInput::WasPressedThisFrame()) s += " pressed";
        if (PointerInput::WasReleasedThisFrame()) s += " released";
        seen.push_back(s);
    }
};

// An interface that takes every press, as a canvas under the pointer would.
class TakingRouter final : public InterfaceRouter {
public:
    bool PointerDown(const PointerEventData&) override { return true; }
    void PointerMove(const PointerEventData&) override {}
    void PointerUp(const PointerEventData&) override {}
    void PointerLeave(const PointerEventData&) override {}
    void Type(std::string_view) override {}
    void Press(Key) override {}
    void Reset() override {}
};

class PointerFrames : public ::testing::Test {
protected:
    void SetUp() override { PointerInput::Reset(); }
    void TearDown() override {
        InterfaceRouter::Install(canvasRouter);  // the canvas's, installed for the whole run
        PointerInput::Reset();
    }
    InterfaceRouter* canvasRouter = InterfaceRouter::Installed();
    // The frames run after `input`, each as "frame when: flags".
    std::vector<std::string> FramesAfter(const std::function<void()>& input, int frames = 2) {
        poller.seen.clear();
        input();
        game.RunFrames(frames);
        return poller.seen;
    }
    HeadlessGame game;
    Poller& poller = game.Spawn<Poller>();
};

using Seen = std::vector<std::string>;

TEST_F(PointerFrames, PressAndReleaseAnswerForTheWholeNextFrameOnly) {
    game.RunFrames(1);
    EXPECT_EQ(FramesAfter([] {
                  PointerInput::Press({10, 10});
              }),
              (Seen{"2 update: pressed", "2 late: pressed", "3 update:", "3 late:"}));
    EXPECT_TRUE(PointerInput::IsDown());
    EXPECT_EQ(FramesAfter(
                  [] {
                      PointerInput::Release({12, 10});
                  },
                  1),
              (Seen{"4 update: released", "4 late: released"}));
    // a quick tap between two frames: both in the same frame
    EXPECT_EQ(FramesAfter(
                  [] {
                      PointerInput::Press({10, 10});
                      PointerInput::Release({10, 10});
                  },
                  1),
              (Seen{"5 update: pressed released", "5 late: pressed released"}));
    // leaving the window ends the press without a release
    EXPECT_EQ(FramesAfter(
                  [] {
                      PointerInput::Press({10, 10});
                      PointerInput::Move({30, 40});
                      PointerInput::Leave();
                  },
                  1),
              (Seen{"6 update: pressed", "6 late: pressed"}));
    EXPECT_FALSE(PointerInput::IsDown());
    EXPECT_EQ(PointerInput::PressPosition(), (Vector2{10, 10}));
    // a second finger while one is down is no new press
    PointerInput::Press({1, 1});
    game.RunFrames(1);
    EXPECT_EQ(FramesAfter([] { PointerInput::Press({2, 2}, 1); }, 1), (Seen{"8 update:", "8 late:"}));
}

TEST_F(PointerFrames, PressesTheInterfaceTakesStillCount) {
    TakingRouter router;
    InterfaceRouter::Install(&router);
    int worldDowns = 0;
    auto sub = PointerInput::DownEvent().Subscribe([&](const PointerEventData&) { ++worldDowns; });
    EXPECT_EQ(FramesAfter(
                  [] {
                      PointerInput::Press({10, 10});
                  },
                  1),
              (Seen{"1 update: pressed", "1 late: pressed"}));
    EXPECT_EQ(worldDowns, 0);
    PointerInput::Reset();
    EXPECT_FALSE(PointerInput::WasPressedThisFrame());
}

}  // namespace
}  // namespace Tarvo
