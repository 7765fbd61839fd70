/*
 * Checks SceneEvent, an event whose calls can be bound by name in scene data and which code can
 * also listen to. Build makes a small scene from a JSON list of calls, with a Bonus as the target
 * and a Row that owns the event; the tests then invoke the event and read the target's counters.
 * They hold that bound calls run before code listeners, that copies of an event share its
 * listeners, that wrong bindings fail with a telling message, and that copying an object redirects
 * calls aimed inside it.
 */
#include <gtest/gtest.h>

#include "platform/engine/HeadlessGame.h"

namespace Tarvo {
namespace {

class Bonus : public Component {
public:
    int progress = 0;
    float volume = 1;
    void AddLevelProgress_100() { progress += 100; }
    void SetVolume(float v) { volume = v; }
    // Lists the methods that scene data may call by name. A binding can give the bare name or put
    // the type in front, as "Bonus.SetVolume" does.
    static void Methods(MethodList<Bonus>& m) {
        m("AddLevelProgress_100", &Bonus::AddLevelProgress_100)("SetVolume", &Bonus::SetVolume);
    }
};
TARVO_COMPONENT(Bonus);

class Row : public Component {
public:
    SceneEvent LineEvent;
    static void Fields(FieldList<Row>& f) { f("LineEvent", &Row::LineEvent); }
};
TARVO_COMPONENT(Row);

// Pastes the call list into a scene of two objects and returns the Row, or null when the builder
// throws SceneDataError, whose message then goes to `error` if one is given. A HeadlessGame must
// be alive, since the Row is looked up in the current world.
Row* Build(const std::string& calls, std::string* error = nullptr) {
    std::string text = R"({"objects": [{"name": "Bonus", "components": [{"type": "Bonus"}]},
        {"name": "Row", "components": [{"type": "Row", "fields": {"LineEvent": )" +
                       calls + "}}]}]}";
    try {
        ObjectBuilder::BuildScene(Json::parse(text), "scenes/events.json");
    } catch (const SceneDataError& e) {
        if (error) *error = e.what();
        return nullptr;
    }
    return World::Current().Find("Row")->GetComponent<Row>();
}

TEST(SceneEvents, BoundCallsRunWithTheirArgumentsThenCodeListeners) {
    HeadlessGame game;
    Row* row = Build(R"([{"target": "Bonus", "method": "AddLevelProgress_100"},
                         {"target": "Bonus", "method": "Bonus.SetVolume", "arg": 0.25}])");
    ASSERT_NE(row, nullptr);
    auto* bonus = game.world().Find("Bonus")->GetComponent<Bonus>();
    std::vector<std::string> order;
    Ref<Bonus> watched = bonus;
    // The listener reads the target through a weak reference because it is invoked again after the
    // target is destroyed. It sees 100 on the first invoke since the bound calls have run by then.
    // The token must be kept, as dropping it would unsubscribe.
    auto sub = row->LineEvent.AddListener([&] {
        order.push_back(watched ? "listener saw " + std::to_string(watched->progress) : "bonus gone");
    });
    row->LineEvent.Invoke();
    EXPECT_EQ(bonus->progress, 100);
    EXPECT_FLOAT_EQ(bonus->volume, 0.25f);
    EXPECT_EQ(order, (std::vector<std::string>{"listener saw 100"}));

    SceneEvent copy = row->LineEvent;  // a copied row raises the same event
    copy.Invoke();
    EXPECT_EQ(bonus->progress, 200);

    Destroy(bonus->gameObject());
    game.RunFrames(1);
    row->LineEvent.Invoke();  // the target is gone: skipped
    EXPECT_EQ(order.back(), "bonus gone");
    // One entry for each of the three invokes: through the row, through the copy, and after the
    // target was gone.
    EXPECT_EQ(order.size(), 3u);
}

TEST(SceneEvents, RemovingAllListenersKeepsTheBoundCalls) {
    HeadlessGame game;
    Row* row = Build(R"([{"target": "Bonus", "method": "AddLevelProgress_100"}])");
    ASSERT_NE(row, nullptr);
    auto* bonus = game.world().Find("Bonus")->GetComponent<Bonus>();
    SceneEvent copy = row->LineEvent;
    std::vector<std::string> heard;
    auto first = row->LineEvent.AddListener([&] {
        heard.push_back("first");
        // The copy shares its listeners with the row's event, so this clears both, and the second
        // listener is not reached even in the invoke already under way.
        copy.RemoveAllListeners();  // from inside an invoke, through a copy
    });
    auto second = row->LineEvent.AddListener([&] { heard.push_back("second"); });
    row->LineEvent.Invoke();
    EXPECT_EQ(heard, (std::vector<std::string>{"first"}));
    EXPECT_EQ(row->LineEvent.Listeners(), 0u);
    row->LineEvent.Invoke();
    EXPECT_EQ(heard.size(), 1u);
    // Two invokes of 100 each: the bound call ran both times, although the listeners were gone for
    // the second.
    EXPECT_EQ(bonus->progress, 200);
    EXPECT_EQ(row->LineEvent.BoundCalls(), 1u);

    first.Reset();  // a token of a removed listener is harmless
    auto third = row->LineEvent.AddListener([&] { heard.push_back("third"); });
    row->LineEvent.Invoke();
    EXPECT_EQ(heard.back(), "third");
    EXPECT_EQ(bonus->progress, 300);
}

TEST(SceneEvents, BadBindingsAreNamedInTheMessage) {
    struct Case {
        const char* calls;
        const char* expected;
    };
    const Case cases[] = {
        {R"([{"target": "Bonus", "method": "Explode"}])", "no component on 'Bonus' has a method 'Explode'"},
        {R"([{"target": "Nowhere", "method": "AddLevelProgress_100"}])", "no object at 'Nowhere'"},
        {R"([{"target": "Bonus", "method": "SetVolume", "arg": "loud"}])",
         "LineEvent[0].arg: expected a number"},
        {R"([{"target": "Bonus", "method": "AddLevelProgress_100", "arg": 3}])", "takes no argument"},
        {R"({"target": "Bonus"})", "expected a list of calls"},
    };
    for (const auto& c : cases) {
        // Build needs a current world, and a new one for each case keeps objects of an earlier
        // case out of the lookups.
        HeadlessGame game;
        std::string error;
        EXPECT_EQ(Build(c.calls, &error), nullptr);
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
}

TEST(SceneEvents, ACopiedObjectCallsIntoTheCopyOrKeepsAnOutsideTarget) {
    HeadlessGame game;
    auto& outside = game.Spawn<Bonus>("Outside");
    auto& root = game.CreateObject("Machine");
    auto& inner = game.CreateObject("Inner", &root.transform()).AddComponent<Bonus>();
    auto& row = root.AddComponent<Row>();
    // The function gets its target as a parameter and captures nothing, so a copied call can be
    // given another component to work on.
    row.LineEvent.AddCall({&inner, "Bonus.AddLevelProgress_100", nullptr,
                           [](Component& c) { static_cast<Bonus&>(c).AddLevelProgress_100(); }});
    row.LineEvent.AddCall({&outside, "Bonus.AddLevelProgress_100", nullptr,
                           [](Component& c) { static_cast<Bonus&>(c).AddLevelProgress_100(); }});
    // The first call's target is a child of the copied object, so the copy calls its own child:
    // the original inner stays at 0 and the copied one reaches 100. The second target lies outside
    // the tree and is kept as it is.
    Row* copy = Instantiate(row);
    ASSERT_NE(copy, nullptr);
    copy->LineEvent.Invoke();
    EXPECT_EQ(inner.progress, 0);
    EXPECT_EQ(copy->transform().GetChild(0)->gameObject().GetComponent<Bonus>()->progress, 100);
    EXPECT_EQ(outside.progress, 100);
}

}  // namespace
}  // namespace Tarvo
