/*
 * Checks the helpers that build objects at run time: plain copies of a template, animated copies
 * that report their end, and single sprites. Templates are made from JSON in the test, and the
 * fixture steps a headless game in 0.05 s frames so that lifetimes and animations pass in known
 * time. Ref handles turn false once their object is destroyed, which is how the tests see a copy
 * go. The last test covers the looping flip-book on its own.
 */
#include "effects/Creator.h"

#include <gtest/gtest.h>

#include "effects/AnimCallBack.h"
#include "effects/SpriteSequence.h"
#include "platform/engine/HeadlessGame.h"

namespace Tarvo {
namespace {

// The sorting order starts at 1, so a test that reads back another value knows that the copying
// code has set it.
Json SpriteObject(const char* name, Json children = Json::array()) {
    return Json{
        {"name", name},
        {"components", Json::array({Json{{"type", "SpriteRenderer"}, {"fields", {{"sortingOrder", 1}}}}})},
        {"children", std::move(children)}};
}

// A flip-book of three frames at 10 per second that reports its end through AnimCallBack.
Template Sparkle() {
    Json j = SpriteObject("Sparkle");
    j["components"].push_back(Json{{"type", "AnimCallBack"}});
    // Three frames at 10 per second make one pass last 0.3 s. The end event is wired by name to
    // the AnimCallBack added just above.
    j["components"].push_back(
        Json{{"type", "SpriteSequence"},
             {"fields",
              {{"frames", {"star", "coin", "star"}},
               {"frameRate", 10},
               {"onEnd", Json::array({Json{{"target", "."}, {"method", "AnimCallBack.EndCallBack"}}})}}}});
    return Template::FromJson("Sparkle", j);
}

class CreatorTest : public ::testing::Test {
protected:
    HeadlessGame game{0.05f};
    Transform& Parent() {
        // The offset and the scale of 2 make local and world places differ, so mixing them up
        // would fail the tests. World (4, 5) is local (1.5, 2) here: (4 - 1) / 2 and (5 - 1) / 2.
        auto& p = game.CreateObject("Parent");
        p.transform().SetPosition({1, 1, 0});
        p.transform().SetLocalScale({2, 2, 1});
        return p.transform();
    }
};

TEST_F(CreatorTest, CopiesGoUnderTheParentAtTheWorldPlaceWithItsScale) {
    Transform& parent = Parent();
    auto tpl = Template::FromJson("Tree", SpriteObject("Top", Json::array({SpriteObject("Leaf")})));
    GameObject* go = Creator::InstantiatePrefab(tpl, &parent, {4, 5, 0}, 3, 42);
    ASSERT_TRUE(go);
    EXPECT_EQ(go->transform().parent(), &parent);
    EXPECT_EQ(go->transform().position(), (Vector3{4, 5, 0}));
    // The copy keeps a local scale of 1 and takes the parent's 2, 2, 1 as its world scale.
    EXPECT_EQ(go->transform().lossyScale(), (Vector3{2, 2, 1}));
    auto renderers = go->GetComponentsInChildren<SpriteRenderer>(true);
    // The layer and order must reach the child Leaf as well as the root, hence two renderers.
    ASSERT_EQ(renderers.size(), 2u);
    for (auto* sr : renderers) {
        EXPECT_EQ(sr->sortingLayerID, 3);
        EXPECT_EQ(sr->sortingOrder, 42);
    }
    // A float as fourth argument selects the overload with a lifetime in seconds, while two ints
    // give the layer and order. The copy is still there at 0.4 s and gone at 0.6 s.
    Ref<GameObject> timed = Creator::InstantiatePrefab(tpl, nullptr, {0, 0, 0}, 0.5f);
    game.RunFor(0.4f);
    EXPECT_TRUE(timed);
    game.RunFor(0.2f);
    EXPECT_FALSE(timed);
    EXPECT_EQ(Creator::InstantiatePrefab(Template(), &parent, {}, 0.0f), nullptr);
}

TEST_F(CreatorTest, AnAnimatedCopyReportsItsEndOrAtOnceWithoutAnEndToReport) {
    int done = 0;
    // One counter serves all the cases below, so each expected value includes the calls of the
    // cases before it.
    auto cb = [&] { ++done; };

    GameObject* still = Creator::InstantiateAnimPrefab(Template::FromJson("Still", SpriteObject("Still")),
                                                       nullptr, {}, 7, true, cb);
    ASSERT_TRUE(still);
    EXPECT_EQ(done, 1) << "no AnimCallBack: at once";
    EXPECT_EQ(still->GetComponent<SpriteRenderer>()->sortingOrder, 7);
    Ref<GameObject> stays = still;

    // A caller waiting for the callback is not left hanging when there is nothing to copy: the
    // result is null, yet the callback runs.
    EXPECT_EQ(Creator::InstantiateAnimPrefab(Template(), nullptr, {}, 7, true, cb), nullptr);
    EXPECT_EQ(done, 2) << "nothing copied: at once";

    Ref<GameObject> played = Creator::InstantiateAnimPrefab(Sparkle(), nullptr, {}, 9, true, cb);
    ASSERT_TRUE(played);
    auto* seq = played->GetComponent<SpriteSequence>();
    game.RunFor(0.2f);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(seq->frame(), 2) << "frames follow the rate";
    // This brings the total to 0.35 s, just past the 0.3 s pass. The copy is checked one frame
    // later, when its destruction has taken effect.
    game.RunFor(0.15f);
    EXPECT_EQ(done, 3) << "its end ran the callback";
    game.RunFrames(1);
    EXPECT_FALSE(played) << "and destroyed the copy";

    // With false the callback still runs at the end, but the copy outlives its animation.
    Ref<GameObject> kept = Creator::InstantiateAnimPrefab(Sparkle(), nullptr, {}, 9, false, cb);
    game.RunFor(0.5f);
    EXPECT_EQ(done, 4);
    EXPECT_TRUE(kept);
    EXPECT_TRUE(stays);
}

TEST_F(CreatorTest, SpritesAreMadeWithTheirOrderLayerAndMaterial) {
    Transform& parent = Parent();
    auto sprite = std::make_shared<Sprite>();
    sprite->name = "dot";
    auto material = std::make_shared<Material>();
    SpriteRenderer* a = Creator::CreateSprite(&parent, sprite, {3, 3, 0});
    SpriteRenderer* b = Creator::CreateSprite(nullptr, sprite, {3, 3, 0}, 5);
    SpriteRenderer* c = Creator::CreateSprite(&parent, sprite, material, {0, 0, 0}, 2, 6);
    EXPECT_EQ(a->transform().parent(), &parent);
    // The place given is a world position: under this parent it is local (1, 1), not (3, 3).
    EXPECT_EQ(a->transform().position(), (Vector3{3, 3, 0}));
    EXPECT_EQ(a->transform().lossyScale(), (Vector3{2, 2, 1}));
    EXPECT_EQ(a->sprite, sprite);
    EXPECT_EQ(b->transform().parent(), nullptr);
    EXPECT_EQ(b->sortingOrder, 5);
    EXPECT_EQ(c->sortingLayerID, 2);
    EXPECT_EQ(c->sortingOrder, 6);
    EXPECT_EQ(c->material, material);
}

TEST(SpriteSequenceTest, ALoopReportsEveryRound) {
    HeadlessGame game{0.05f};
    int ends = 0;
    auto& seq = game.Spawn<SpriteSequence>("Loop", [](SpriteSequence& s) {
        s.frames = {std::make_shared<Sprite>(), std::make_shared<Sprite>()};
        s.frameRate = 10;
        s.loop = true;
    });
    // The renderer is added after the sequence has been spawned, so the target is set by hand.
    auto& sr = seq.gameObject().AddComponent<SpriteRenderer>();
    seq.target = &sr;
    auto sub = seq.onEnd.AddListener([&] { ++ends; });
    // Two frames at 10 per second make a round of 0.2 s, so rounds end at 0.2, 0.4, 0.6, 0.8 and
    // 1.0 s. The extra 0.01 s keeps float rounding from losing the fifth.
    game.RunFor(1.01f);
    EXPECT_EQ(ends, 5);
    EXPECT_TRUE(seq.isPlaying());
    EXPECT_TRUE(sr.sprite);
}

}  // namespace
}  // namespace Tarvo
