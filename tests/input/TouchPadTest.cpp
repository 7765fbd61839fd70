/*
 * Drives the touch pad and the scene button with scripted pointer input and compares what the
 * targets receive, in exact order. Box places a collider with a probe in front of the camera, Play
 * turns a short script in world units into pointer calls, and the probes append to one shared log.
 * The button tests reuse this fixture but count clicks and look at the sprite and the pressed
 * state. Play runs no frames, so messages are expected during the pointer calls; frames are run
 * where destroyed objects have to be gone.
 */
#include "input/TouchPad.h"

#include <gtest/gtest.h>

#include <sstream>

#include "input/SceneButton.h"
#include "input/TouchManager.h"
#include "platform/engine/HeadlessGame.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/input/PointerInput.h"
#include "platform/render/Camera.h"
#include "platform/system/DeviceInfo.h"

namespace Tarvo {
namespace {

// Writes every message it gets into a shared log as "name:Message".
class TouchProbe : public TouchPadMessageTarget {
public:
    std::vector<std::string>* log = nullptr;
    // Called after the log entry is written, so a handler that destroys its own object still
    // leaves a trace of the message.
    std::function<void(TouchProbe&, const std::string&)> onMessage;
    // The handlers read log and onMessage when a message arrives, not here, so both can be set
    // after the component has been added. The message name is captured by value because add's
    // parameter is gone by then.
    void Awake() override {
        auto add = [this](Event<TouchPadEventArgs&>& e, std::string m) {
            subs.push_back(e.Subscribe([this, m](TouchPadEventArgs&) {
                if (log) log->push_back(gameObject().name + ":" + m);
                if (onMessage) onMessage(*this, m);
            }));
        };
        add(PointerDownEvent, "Down");
        add(DragBeginEvent, "Begin");
        add(DragEnterEvent, "Enter");
        add(DragExitEvent, "Exit");
        add(DragEvent, "Drag");
        add(PointerUpEvent, "Up");
        add(DragDropEvent, "Drop");
    }
    // Keeps the subscriptions for as long as the probe exists.
    std::vector<Subscription> subs;
};

// A camera of 72 pixels a unit over (0, 0); boxes of 1 x 1 units.
class TouchFixture : public ::testing::Test {
protected:
    void SetUp() override {
        PointerInput::Reset();
        auto& cam = game.Spawn<Camera>("Camera");
        // The camera stands at z = -10, so of two overlapping boxes the one with the smaller z is
        // nearer to it.
        cam.transform().SetPosition({0, 0, -10});
        pad = &game.Spawn<TouchPad>("Touch pad");
    }
    void TearDown() override { PointerInput::Reset(); }

    // The box reaches half a unit to each side of its position: one at (3, 0) covers x from 2.5 to
    // 3.5. The returned reference lets a test set onMessage.
    TouchProbe& Box(const std::string& name, Vector2 at, float z = 0) {
        GameObject& go = game.CreateObject(name);
        go.transform().SetPosition({at.x, at.y, z});
        go.AddComponent<BoxCollider2D>();
        auto& p = go.AddComponent<TouchProbe>();
        p.log = &log;
        return p;
    }
    static Vector2 Screen(Vector2 world) {
        Vector3 s = Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
        return {s.x, s.y};
    }
    // A script: "d x y" press, "m x y" move, "u x y" release, "x" leave; world units.
    void Play(const std::string& script) {
        std::istringstream in(script);
        std::string op;
        // Reads one operation at a time. "x" has no coordinates; trying to read them would run
        // into the next operation or the end of the script.
        while (in >> op) {
            float x = 0, y = 0;
            if (op != "x") in >> x >> y;
            Vector2 p = Screen({x, y});
            if (op == "d") PointerInput::Press(p);
            if (op == "m") PointerInput::Move(p);
            if (op == "u") PointerInput::Release(p);
            if (op == "x") PointerInput::Leave();
        }
    }

    HeadlessGame game;
    TouchPad* pad = nullptr;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(TouchFixture, MessagesReachTheTargetsUnderThePointer) {
    struct Case {
        const char* name;
        std::string script;
        Log expected;
    };
    // In the second case the move to 0.2 gives A Begin and Drag, the move to 3 gives A Exit and B
    // Enter but no Drag, and the move to 3.1 gives B Drag. In the third case the first move
    // already lands on B, so Begin goes to the pressed A and Drag to B.
    const Case cases[] = {
        {"tap", "d 0 0 u 0 0", {"A:Down", "A:Up", "A:Drop"}},
        {"press on A, drag to B, release",
         "d 0 0 m 0.2 0 m 3 0 m 3.1 0 u 3.1 0",
         {"A:Down", "A:Begin", "A:Drag", "A:Exit", "B:Enter", "B:Drag", "B:Up", "B:Drop"}},
        // the step that begins a drag hands the hits over without enter or exit
        {"a drag that begins on B, then back to A",
         "d 0 0 m 3 0 m 0 0 u 0 0",
         {"A:Down", "A:Begin", "B:Drag", "B:Exit", "A:Enter", "A:Up", "A:Drop"}},
        {"the window is left while pressed",
         "d 0 0 m 0.3 0 x",
         {"A:Down", "A:Begin", "A:Drag", "A:Up", "A:Drop"}},
        {"press on nothing, release on A", "d -3 0 m 0 0 u 0 0", {"A:Drag", "A:Up", "A:Drop"}},
        {"overlapping boxes, the nearer first",
         "d 3 3 u 3 3",
         {"Front:Down", "Back:Down", "Front:Up", "Back:Up", "Front:Drop", "Back:Drop"}},
    };
    // The boxes stay for all cases, so a script must end its touch or the next one would start in
    // the middle of it.
    Box("A", {0, 0});
    Box("B", {3, 0});
    Box("Back", {3, 3}, 1);
    Box("Front", {3, 3}, -1);
    for (const auto& c : cases) {
        log.clear();
        Play(c.script);
        EXPECT_EQ(log, c.expected) << c.name;
        EXPECT_FALSE(pad->IsTouched) << c.name;
    }
}

TEST_F(TouchFixture, TheRecordNamesTheFirstTargetAndTheDragAxis) {
    Box("Front", {0, 0}, -1);
    auto& back = game.CreateObject("Plain");
    back.AddComponent<BoxCollider2D>();  // a collider without a target comes first
    back.transform().SetPosition({0, 0, -2});
    std::vector<TouchPadEventArgs*> downs;
    // Keeps the address of the pad's event record, which is read below while the touch is still
    // on.
    auto sub = pad->ScreenPointerDownEvent.Subscribe([&](TouchPadEventArgs& e) { downs.push_back(&e); });
    Play("d 0 0");
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(downs[0]->firstSelected.get(),
              game.world().Find("Front")->GetComponent<TouchPadMessageTarget>());
    // Both colliders count as hits, though the nearer one has no target; firstSelected passes over
    // it and names Front.
    EXPECT_EQ(downs[0]->hits.size(), 2u);
    Play("u 0 0");

    struct Axis {
        Vector2 step, axis;
    };
    // The longer component decides, whatever its sign: (3, -5) is vertical and (-6, 2) horizontal.
    // A tie such as (4, 4) counts as vertical.
    for (auto [step, axis] : {Axis{{3, -5}, {0, 1}}, Axis{{-6, 2}, {1, 0}}, Axis{{4, 4}, {0, 1}}}) {
        EXPECT_EQ(TouchPadEventArgs::GetPriorityOneDirAbs(step), axis);
        // on a drag step after the one that begins the drag
        Vector2 at = Screen({-3, -3});
        PointerInput::Press(at);
        // The first move begins the drag, the second is the one measured. DragDirection must give
        // just the last step, (3, -5), and not the (23, -5) travelled since the press.
        PointerInput::Move(at + Vector2{20, 0});
        PointerInput::Move(at + Vector2{20, 0} + step);
        EXPECT_EQ(pad->tpea->PriorAxe(), axis) << step.x << ", " << step.y;
        EXPECT_EQ(pad->tpea->DragDirection(), step);
        PointerInput::Release(at);
    }
}

TEST_F(TouchFixture, WithRoutingOffOnlyTheTouchIsMarked) {
    Box("A", {0, 0});
    pad->SetTouchActivity(false);
    PointerInput::Press(Screen({0, 0}));
    EXPECT_TRUE(pad->IsTouched);
    // routing comes back before the release: that release belongs to a press nobody got
    pad->SetTouchActivity(true);
    PointerInput::Move(Screen({0.2f, 0}));
    PointerInput::Release(Screen({0.2f, 0}));
    EXPECT_FALSE(pad->IsTouched);
    // The message is evaluated only when the check fails, which means the log has an entry, so
    // front() is not called on an empty log.
    EXPECT_TRUE(log.empty()) << log.front();
    // Builds events with a chosen pointer id, which are handed straight to the pad to play two
    // fingers at once.
    auto finger = [](int id, Vector2 at) {
        PointerEventData e;
        e.pointerId = id;
        e.position = at;
        return e;
    };
    pad->OnPointerDown(finger(1, Screen({0, 0})));
    pad->OnPointerDown(finger(2, Screen({0, 0})));  // a second finger
    pad->OnDrag(finger(2, Screen({3, 0})));         // its moves are not followed
    pad->OnPointerUp(finger(1, Screen({0, 0})));
    // Finger 2 adds neither a second Down nor a Begin or Drag, and finger 1 still finds A under it
    // when it lifts.
    EXPECT_EQ(log, (Log{"A:Down", "A:Up", "A:Drop"}));
}

TEST_F(TouchFixture, HandlersMayDestroyTargetsAndThePadDuringASend) {
    // A is nearer and gets Down first, which gives its handler the chance to destroy B before B's
    // turn.
    auto& a = Box("A", {0, 0}, -1);
    auto& b = Box("B", {0, 0}, 1);
    a.onMessage = [&](TouchProbe& self, const std::string& m) {
        if (m == "Down") {
            Destroy(&b.gameObject());  // the other target under the pointer
            Destroy(&self.gameObject());
        }
    };
    Play("d 0 0");
    EXPECT_EQ(log, (Log{"A:Down"})) << "B was destroyed before its turn";
    game.RunFrames(1);
    // The touch is still on, but its targets are gone, so the rest of it must reach nobody.
    Play("m 0.5 0 u 0.5 0");
    EXPECT_EQ(log, (Log{"A:Down"}));

    // and the pad itself
    auto& c = Box("C", {2, 0}, -1);
    Box("D", {2, 0}, 1);
    c.onMessage = [&](TouchProbe&, const std::string& m) {
        if (m == "Down") Destroy(&pad->gameObject());
    };
    // Press and release come without a frame between them, so the pad marked for destruction in
    // C's Down still delivers Up and Drop.
    Play("d 2 0 u 2 0");
    EXPECT_EQ(log, (Log{"A:Down", "C:Down", "D:Down", "C:Up", "D:Up", "C:Drop", "D:Drop"}))
        << "the touch under way is finished";
    game.RunFrames(1);
    Play("d 2 0 u 2 0");
    // Seven entries are the one from A plus three each from C and D; the last script adds none.
    EXPECT_EQ(log.size(), 7u) << "no pad, no messages";
}

// A scene button with both sprites; its clicks counted.
class ButtonFixture : public TouchFixture {
protected:
    // Makes a button at the origin under the pointer scripts and hooks both of its click events,
    // which are counted apart so a test can demand that they agree.
    SceneButton& Button(bool latching) {
        GameObject& go = game.CreateObject("Button");
        auto& sr = go.AddComponent<SpriteRenderer>();
        go.AddComponent<BoxCollider2D>();
        sr.sprite = normal;
        auto& b = go.AddComponent<SceneButton>();
        b.normalSprite = normal;
        b.pressedSprite = pressed;
        b.canFixed = latching;
        subs.push_back(b.clickEvent.AddListener([this] { ++clicks; }));
        subs.push_back(b.clickEventAction.Subscribe([this](SceneButton&) { ++actions; }));
        return b;
    }
    // The sprites are empty; the tests compare their addresses alone, so they must be two separate
    // objects.
    SpritePtr normal = std::make_shared<Sprite>(), pressed = std::make_shared<Sprite>();
    int clicks = 0, actions = 0;
    std::vector<Subscription> subs;
};

TEST_F(ButtonFixture, PlainAndLatchingButtons) {
    // What must hold after the script has played. clicks is the running total within the case,
    // pressedLook is about the sprite and pressed about the Pressed flag: a plain button held down
    // shows the pressed sprite while its flag stays false.
    struct Step {
        std::string script;
        int clicks;
        bool pressedLook, pressed;
    };
    struct Case {
        const char* name;
        bool latching, interactable;
        std::vector<Step> steps;
    };
    // The button covers x from -0.5 to 0.5, so a move to 0.9 is already off it. In the latching
    // case the first press turns the flag on, its release clicks without changing it, and the
    // second press turns it off.
    const Case cases[] = {
        {"tap", false, true, {{"d 0 0", 0, true, false}, {"u 0 0", 1, false, false}}},
        {"latching toggles on each press",
         true,
         true,
         {{"d 0 0", 0, true, true}, {"u 0 0", 1, true, true}, {"d 0 0 u 0 0", 2, false, false}}},
        {"not interactable", false, false, {{"d 0 0", 0, false, false}, {"u 0 0", 0, false, false}}},
        {"dragged off: the look comes back, no click",
         false,
         true,
         {{"d 0 0 m 3 0", 0, false, false}, {"u 3 0", 0, false, false}}},
        {"a first drag step already off the button", false, true, {{"d 0 0 m 0.9 0", 0, false, false}}},
        {"off and back within the touch still clicks",
         false,
         true,
         {{"d 0 0 m 3 0 m 0 0", 0, true, false}, {"u 0 0", 1, false, false}}},
        {"a later touch from elsewhere released on it",
         false,
         true,
         {{"d 0 0 m 3 0 u 3 0", 0, false, false}, {"d 3 0 m 0 0 u 0 0", 0, false, false}}},
        {"latching, dragged off after the press", true, true, {{"d 0 0 m 3 0", 0, true, true}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clicks = actions = 0;
        PointerInput::Reset();
        auto& b = Button(c.latching);
        b.interactable = c.interactable;
        for (const auto& s : c.steps) {
            Play(s.script);
            EXPECT_EQ(clicks, s.clicks) << s.script;
            EXPECT_EQ(actions, s.clicks) << s.script;
            EXPECT_EQ(b.spriteRenderer->sprite, s.pressedLook ? pressed : normal) << s.script;
            EXPECT_EQ(b.Pressed, s.pressed) << s.script;
        }
        // Ends a touch that a case leaves open, such as the last one, at a point off the button
        // where it cannot click.
        PointerInput::Release(Screen({5, 5}));
        Destroy(&b.gameObject());
        // Lets the destroyed button go before the next case puts a new one in the same place.
        game.RunFrames(1);
    }
}

// Sets the state from code, with no pointer involved; flag and sprite have to change together.
TEST_F(ButtonFixture, SetPressedAndRelease) {
    auto& b = Button(true);
    b.SetPressed();
    EXPECT_TRUE(b.Pressed);
    EXPECT_EQ(b.spriteRenderer->sprite, pressed);
    b.Release();
    EXPECT_FALSE(b.Pressed);
    EXPECT_EQ(b.spriteRenderer->sprite, normal);
}

TEST(TouchManager, OnlyAHandheldIsAMobileDevice) {
    EXPECT_FALSE(TouchManager::IsMobileDevice()) << "this desktop";
    for (auto [type, mobile] : {std::pair{DeviceType::Handheld, true},
                                {DeviceType::Desktop, false},
                                {DeviceType::Console, false},
                                {DeviceType::Unknown, false}}) {
        DeviceInfo::SetType(type);
        EXPECT_EQ(TouchManager::IsMobileDevice(), mobile);
    }
    // The device type is static, so the override is dropped for the tests that run later.
    DeviceInfo::SetType(std::nullopt);
}

}  // namespace
}  // namespace Tarvo
