/*
 * Drives UI controls on a canvas with simulated pointer and keyboard input and checks what they
 * report. A press goes to the topmost graphic under it, and to the world's listeners only when no
 * graphic is hit; the release then follows the press. Typed keys go to the focused field. Pointer
 * and keyboard are reached through static calls, so the fixture resets the pointer around each
 * test.
 */
#include <gtest/gtest.h>

#include "platform/engine/HeadlessGame.h"
#include "platform/input/PointerInput.h"
#include "platform/system/Clipboard.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace Tarvo {
namespace {

// A canvas with elements placed by their lower-left corner, in screen pixels.
class CanvasFixture : public ::testing::Test {
protected:
    void SetUp() override { PointerInput::Reset(); }
    void TearDown() override { PointerInput::Reset(); }

    // Anchors and pivot all sit at (0, 0), so `at` counts from the parent's lower-left corner, and
    // a null parent means the canvas. The Image is what makes the element catch the pointer; the
    // control is added by the caller.
    GameObject& Element(const std::string& name, Vector2 at, Vector2 size, Transform* parent = nullptr) {
        GameObject& go = GameObject::Create(name, parent ? parent : &canvas.transform());
        auto& rt = go.AddComponent<RectTransform>();
        rt.anchorMin = rt.anchorMax = rt.pivot = {0, 0};
        rt.sizeDelta = size;
        rt.SetAnchoredPosition(at);
        go.AddComponent<Image>();
        return go;
    }

    // Must stay declared before canvas: members are initialised in this order, and the canvas
    // initialiser already creates an object in the game.
    HeadlessGame game;
    GameObject& canvas = []() -> GameObject& {
        GameObject& c = GameObject::Create("Canvas");
        c.AddComponent<Canvas>();
        return c;
    }();
};

// Writes events from several sources into one list, so their order can be compared too. The
// callbacks keep this recorder's address, so it must not be copied or moved once it is watching.
struct Recorder {
    std::vector<std::string> seen;
    std::vector<Subscription> subs;
    void Watch(Button& b) {
        subs.push_back(
            b.PointerDownEvent.Subscribe([this](const PointerEventData&) { seen.push_back("down"); }));
        subs.push_back(b.PointerUpEvent.Subscribe([this](const PointerEventData&) { seen.push_back("up"); }));
        subs.push_back(
            b.PointerExitEvent.Subscribe([this](const PointerEventData&) { seen.push_back("exit"); }));
        subs.push_back(b.onClick.AddListener([this] { seen.push_back("click"); }));
    }
    void WatchWorld() {
        subs.push_back(PointerInput::DownEvent().Subscribe(
            [this](const PointerEventData&) { seen.push_back("world down"); }));
        subs.push_back(PointerInput::UpEvent().Subscribe(
            [this](const PointerEventData&) { seen.push_back("world up"); }));
    }
};

TEST_F(CanvasFixture, ButtonGetsDownUpClickAndExitAsThePointerMoves) {
    auto& button = Element("Button", {100, 100}, {200, 80}).AddComponent<Button>();
    Recorder r;
    r.Watch(button);
    r.WatchWorld();
    struct Case {
        const char* name;
        std::vector<std::pair<char, Vector2>> steps;  // p press, m move, r release
        std::vector<std::string> expected;
    };
    // The button covers x 100 to 300 and y 100 to 180, so (400, 400) is off it. A click needs both
    // press and release over the button; leaving in between does not cancel it if the pointer
    // comes back. In the last case the release is over the button but still goes to the world,
    // where the press went.
    const Case cases[] = {
        {"tap", {{'p', {150, 120}}, {'r', {152, 121}}}, {"down", "up", "click"}},
        {"slide off and release",
         {{'p', {150, 120}}, {'m', {400, 400}}, {'r', {400, 400}}},
         {"down", "exit", "up"}},
        {"slide off and back",
         {{'p', {150, 120}}, {'m', {400, 400}}, {'m', {160, 130}}, {'r', {160, 130}}},
         {"down", "exit", "up", "click"}},
        {"press beside it goes to the world",
         {{'p', {50, 50}}, {'r', {150, 120}}},
         {"world down", "world up"}},
    };
    // The cases share one button and one pointer, so each must end with a release or the next
    // would start with a press still held.
    for (const auto& c : cases) {
        r.seen.clear();
        for (auto [kind, at] : c.steps) {
            if (kind == 'p') PointerInput::Press(at);
            if (kind == 'm') PointerInput::Move(at);
            if (kind == 'r') PointerInput::Release(at);
        }
        EXPECT_EQ(r.seen, c.expected) << c.name;
    }

    // The world is still being watched here, so the expected list also shows that a disabled
    // button keeps blocking it.
    button.interactable = false;
    r.seen.clear();
    PointerInput::Press({150, 120});
    PointerInput::Release({150, 120});
    EXPECT_EQ(r.seen, (std::vector<std::string>{"down", "up"}))
        << "a disabled button still hears, never clicks";
}

TEST_F(CanvasFixture, TopmostGraphicDecidesAndBlocksTheWorld) {
    auto& below = Element("Below", {100, 100}, {200, 200}).AddComponent<Button>();
    // A plain image on top: it catches the pointer without being a control.
    Element("Cover", {150, 150}, {200, 200});
    // A second canvas drawn above the first.
    GameObject& top = GameObject::Create("Top canvas");
    top.AddComponent<Canvas>().sortingOrder = 5;
    auto& above = Element("Above", {0, 0}, {120, 120}, &top.transform()).AddComponent<Button>();
    Recorder r, ra;
    r.Watch(below);
    r.WatchWorld();
    ra.Watch(above);

    // At y 130 the point is above the other canvas's button, which ends at 120, and below the
    // cover, which starts at 150.
    PointerInput::Press({110, 130});  // only the lower button
    PointerInput::Release({110, 130});
    PointerInput::Press({200, 200});  // under the cover
    PointerInput::Release({200, 200});
    PointerInput::Press({110, 110});  // the other canvas is above
    PointerInput::Release({110, 110});
    // One tap of the three reaches the lower button. The tap on the cover leaves no entry at all,
    // not even from the world.
    EXPECT_EQ(r.seen, (std::vector<std::string>{"down", "up", "click"}));
    EXPECT_EQ(ra.seen, (std::vector<std::string>{"down", "up", "click"}));
}

TEST_F(CanvasFixture, MaskedInputFieldTakesTypingAndNeverShowsTheSecret) {
    GameObject& fieldObject = Element("Field", {100, 100}, {300, 40});
    GameObject& label = Element("Label", {0, 0}, {300, 40}, &fieldObject.transform());
    label.GetComponent<Image>()->SetEnabled(false);
    auto& text = label.AddComponent<Text>();
    auto& field = fieldObject.AddComponent<InputField>();
    field.textComponent = &text;
    field.contentType = InputField::ContentType::Password;
    field.characterLimit = 8;
    std::vector<std::string> ended;
    auto sub = field.onEndEdit.Subscribe([&](const std::string& t) { ended.push_back(t); });
    ScriptedClipboard clip;
    clip.text = "\xC3\xA9x";  // two characters, one of them two bytes
    SetClipboard(&clip);

    Keyboard::Type("ignored");  // nothing is focused yet
    PointerInput::Press({150, 120});
    PointerInput::Release({150, 120});
    ASSERT_TRUE(field.isFocused());
    // The tab is dropped, leaving the seven characters "s3cret!"; Backspace makes it six, the
    // paste adds two and reaches the limit of 8, so nothing of "overflow" gets in. The text is
    // then 9 bytes long, which a limit on bytes would have cut.
    Keyboard::Type("s3cr\tet!");
    Keyboard::Press(Key::Backspace);
    Keyboard::Press(Key::Paste);
    Keyboard::Type("overflow");
    EXPECT_EQ(field.text(), "s3cret\xC3\xA9x") << "control characters dropped, limit counts characters";
    EXPECT_EQ(clip.text, "") << "a secret pasted into a masked field does not stay on the clipboard";
    // While the field has focus only the first eight characters are compared; the exact text is
    // checked once editing has ended.
    EXPECT_EQ(text.text.substr(0, 8), "********");
    EXPECT_EQ(text.text.find("s3c"), std::string::npos);
    // Return ends the edit: focus is dropped and the listener gets the real text once, while the
    // label keeps showing the mask.
    Keyboard::Press(Key::Return);
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(text.text, "********");
    EXPECT_EQ(ended, (std::vector<std::string>{"s3cret\xC3\xA9x"}));
    SetClipboard(nullptr);
}

TEST_F(CanvasFixture, ToggleFlipsAndSliderFollowsThePointer) {
    GameObject& t = Element("Toggle", {0, 0}, {40, 40});
    GameObject& check = Element("Check", {5, 5}, {30, 30}, &t.transform());
    auto& toggle = t.AddComponent<Toggle>();
    toggle.graphic = check.GetComponent<Image>();
    std::vector<bool> values;
    auto sub = toggle.onValueChanged.Subscribe([&](bool on) { values.push_back(on); });
    // The check image lies over this point and is no control itself, so the press has to pass from
    // it to the Toggle on its parent. The toggle starts on, hence the first click reports false
    // and hides the check.
    PointerInput::Press({20, 20});
    PointerInput::Release({20, 20});
    EXPECT_EQ(values, (std::vector<bool>{false}));
    EXPECT_FALSE(check.GetComponent<Image>()->enabled());

    GameObject& s = Element("Slider", {100, 300}, {200, 20});
    auto& slider = s.AddComponent<Slider>();
    slider.minValue = 0;
    slider.maxValue = 10;
    slider.wholeNumbers = true;
    // The press alone sets the value, before any move: (150 - 100) / 200 of the range 0 to 10 is
    // 2.5.
    PointerInput::Press({150, 310});  // a quarter along
    EXPECT_EQ(slider.value(), 2.0f) << "2.5 rounds to even";
    PointerInput::Move({290, 310});
    PointerInput::Move({400, 310});  // past the end
    PointerInput::Release({400, 310});
    EXPECT_EQ(slider.value(), 10.0f);
}

TEST_F(CanvasFixture, RectTransformAnchorsAndCopiesKeepTheirPlace) {
    GameObject& panel = Element("Panel", {100, 50}, {400, 200});
    GameObject& child = GameObject::Create("Child", &panel.transform());
    auto& rt = child.AddComponent<RectTransform>();
    rt.anchorMin = {0, 0};
    rt.anchorMax = {1, 1};
    rt.sizeDelta = {-20, -20};
    rt.SetAnchoredPosition({0, 0});
    // With anchors on opposite corners sizeDelta is added to the parent's size: 400 - 20 by 200 -
    // 20. The child is centred, which leaves 10 on each side, so its corners run from (110, 60) to
    // (490, 240).
    EXPECT_EQ(rt.size(), (Vector2{380, 180}));
    Vector3 corners[4];
    rt.GetWorldCorners(corners);
    EXPECT_EQ(corners[0], (Vector3{110, 60, 0}));
    EXPECT_EQ(corners[2], (Vector3{490, 240, 0}));

    panel.transform().Translate({30, 0, 0});  // a window sliding in
    EXPECT_EQ(panel.GetComponent<RectTransform>()->anchoredPosition(), (Vector2{130, 50}));
    GameObject* copy = Instantiate(panel, &canvas.transform());
    // The frame gives the copy time to wake, which must not put it back at the place the panel had
    // before it was moved.
    game.RunFrames(1);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetComponent<RectTransform>()->anchoredPosition(), (Vector2{130, 50}));
}

}  // namespace
}  // namespace Tarvo
