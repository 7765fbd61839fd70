/*
 * Checks in which order and in which frame the engine calls a component's methods, and when
 * destroyed objects really go. Probe appends its calls to one shared list, which the order tests
 * compare with an exact sequence and clear between phases. Later tests cover weak references,
 * delayed destruction, the rule of one instance per Singleton, and event subscriptions. Destroy
 * takes effect at the end of a frame, so the tests run a frame before they look for the result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/HeadlessGame.h"
#include "platform/engine/Singleton.h"

namespace Tarvo {
namespace {

std::vector<std::string> calls;

class Probe : public Component {
public:
    // Put in front of each recorded call; a value set at spawn shows whether Awake already sees
    // it.
    std::string tag = "p";
    void Awake() override { calls.push_back(tag + ".Awake"); }
    void OnEnable() override { calls.push_back(tag + ".OnEnable"); }
    void Start() override { calls.push_back(tag + ".Start"); }
    void Update() override { calls.push_back(tag + ".Update"); }
    void LateUpdate() override { calls.push_back(tag + ".LateUpdate"); }
    void OnDisable() override { calls.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(tag + ".OnDestroy"); }
};

// Destroys another object in the middle of the update loop.
class Killer : public Component {
public:
    // A weak reference: it reads empty once the victim is gone, so later updates do nothing
    // instead of destroying a dead object.
    Ref<GameObject> victim;
    void Update() override {
        if (victim) Destroy(victim.get());
    }
};

class LifecycleTest : public ::testing::Test {
protected:
    // The list is shared by the whole program run, and the WeakRef tests also fill it through
    // Probe without clearing it, so each order test must begin with an empty one.
    void SetUp() override { calls.clear(); }
};

TEST_F(LifecycleTest, CallsComeInOrderCreatedFirstFrameEveryFrameDestroyed) {
    HeadlessGame game;
    auto& p = game.Spawn<Probe>();
    // Awake and OnEnable run inside Spawn, before any frame. Start waits for the first frame and
    // comes once, ahead of the first Update.
    EXPECT_EQ(calls, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
    game.RunFrames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.Update", "p.LateUpdate",
                                               "p.Update", "p.LateUpdate"}));
    calls.clear();
    Destroy(&p.gameObject());
    EXPECT_TRUE(calls.empty()) << "destruction waits for the end of the frame";
    game.RunFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"p.OnDisable", "p.OnDestroy"}));
}

TEST_F(LifecycleTest, DestructionMidFrameIsDeferredAndTheVictimSkipsTheRestOfTheFrame) {
    HeadlessGame game;
    auto& killer = game.Spawn<Killer>("killer");
    auto& victim = game.Spawn<Probe>("victim");
    Ref<Probe> ref = &victim;
    // One frame with no victim set gets Start out of the way, so the list cleared after it shows
    // only what the kill causes.
    game.RunFrames(1);
    calls.clear();
    killer.victim = &victim.gameObject();
    game.RunFrames(1);
    // the killer updates first; the victim is then skipped and goes at the end of the frame
    EXPECT_EQ(calls, (std::vector<std::string>{"p.OnDisable", "p.OnDestroy"}));
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, InactiveObjectsWakeWhenFirstActivated) {
    HeadlessGame game;
    auto& go = game.CreateObject("sleeper");
    // The object is inactive before the component is added, which holds back even Awake until the
    // first activation.
    go.SetActive(false);
    auto& p = go.AddComponent<Probe>();
    game.RunFrames(1);
    EXPECT_TRUE(calls.empty());
    go.SetActive(true);
    game.RunFrames(1);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.Update", "p.LateUpdate"}));
    calls.clear();
    // Disabling the component alone calls OnDisable at once or by the next frame, and Update and
    // LateUpdate no longer come although the object is still active.
    p.SetEnabled(false);
    game.RunFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"p.OnDisable"}));
}

TEST_F(LifecycleTest, ChildrenFollowTheirParentsActiveFlagAndDestruction) {
    HeadlessGame game;
    auto& parent = game.CreateObject("parent");
    auto& child = game.CreateObject("child", &parent.transform());
    auto& p = child.AddComponent<Probe>();
    Ref<Probe> ref = &p;
    // The child's own flag stays set and only its state in the hierarchy changes, which is why it
    // comes back with the parent without being activated itself.
    parent.SetActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());
    parent.SetActive(true);
    EXPECT_TRUE(child.activeInHierarchy());
    Destroy(parent);
    game.RunFrames(1);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DesignerValuesSetAtSpawnAreThereInAwake) {
    HeadlessGame game;
    // The callback runs after construction but before Awake, so both calls already carry the new
    // tag.
    game.Spawn<Probe>("configured", [](Probe& p) { p.tag = "designer"; });
    EXPECT_EQ(calls, (std::vector<std::string>{"designer.Awake", "designer.OnEnable"}));
}

TEST(WeakRef, ReadsEmptyOnceTheTargetIsReallyDestroyed) {
    HeadlessGame game;
    auto& go = game.CreateObject("target");
    auto& p = go.AddComponent<Probe>();
    Ref<GameObject> goRef = &go;
    Ref<Probe> compRef = &p;
    Ref<Transform> tRef = &go.transform();
    // A reference to the base type made from one to the derived type must follow the same target
    // and go empty with it.
    Ref<Component> baseRef = compRef;
    Destroy(go);
    EXPECT_TRUE(goRef) << "still there until the frame ends";
    game.RunFrames(1);
    EXPECT_FALSE(goRef);
    EXPECT_FALSE(compRef);
    EXPECT_FALSE(tRef);
    EXPECT_FALSE(baseRef);
    EXPECT_EQ(compRef.get(), nullptr);
}

TEST(WeakRef, DelayedDestroyWaitsForGameTime) {
    HeadlessGame game(0.1f);
    auto& go = game.CreateObject("later");
    Ref<GameObject> ref = &go;
    Destroy(go, 0.5f);
    // In steps of 0.1 s, 0.3 s is short of the 0.5 s delay and 0.6 s in total is past it.
    game.RunFor(0.3f);
    EXPECT_TRUE(ref);
    game.RunFor(0.3f);
    EXPECT_FALSE(ref);
}

class Manager : public Component {
public:
    // Claim answers true for the first live instance. For a later one it answers false and has
    // that copy's object destroyed at the end of the frame.
    void Awake() override { claimed = Singleton<Manager>::Claim(*this); }
    bool claimed = false;
};

TEST(SingletonRule, FirstOneWinsAndALaterCopyDestroysItsOwnObject) {
    HeadlessGame game;
    auto& first = game.Spawn<Manager>("first");
    auto& second = game.Spawn<Manager>("second");
    // The plain reference to the second manager dangles once the frame has run, so its object is
    // watched through a weak one.
    Ref<GameObject> secondObject = &second.gameObject();
    EXPECT_TRUE(first.claimed);
    EXPECT_FALSE(second.claimed);
    EXPECT_EQ(Singleton<Manager>::Instance(), &first);
    game.RunFrames(1);
    EXPECT_FALSE(secondObject);
    Destroy(first.gameObject());
    game.RunFrames(1);
    EXPECT_EQ(Singleton<Manager>::Instance(), nullptr) << "the instance reads empty once destroyed";
    auto& third = game.Spawn<Manager>("third");
    EXPECT_TRUE(third.claimed);
}

TEST(Events, RaiseInOrderAndTokensUnsubscribe) {
    Event<int> e;
    std::vector<std::string> seen;
    Subscription a = e.Subscribe([&](int v) { seen.push_back("a" + std::to_string(v)); });
    Subscription b;
    {
        Subscription c = e.Subscribe([&](int v) { seen.push_back("c" + std::to_string(v)); });
        b = e.Subscribe([&](int v) {
            seen.push_back("b" + std::to_string(v));
            a.Reset();  // unsubscribing while raising is safe
        });
        // All three tokens are alive here, so the calls come in the order of subscribing: a, c, b.
        // The last then drops a, and c's token ends with the block, which leaves only b for the
        // second raise.
        e.Raise(1);
    }
    e.Raise(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"a1", "c1", "b1", "b2"}));
    Event<> empty;
    empty.Raise();  // nothing subscribed: nothing happens
}

TEST(Events, ATokenOutlivingItsEventIsHarmless) {
    Subscription s;
    {
        // The event dies with this block while its token lives on, so Reset afterwards must not
        // touch it.
        Event<> e;
        s = e.Subscribe([] {});
    }
    s.Reset();
    SUCCEED();
}

}  // namespace
}  // namespace Tarvo
