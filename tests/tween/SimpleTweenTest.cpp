#include "tween/SimpleTween.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/HeadlessGame.h"
#include "platform/engine/World.h"

namespace Tarvo {
namespace {

// A game stepping 0.25 s per frame, and a recorder of what tweens report.
class Tweens : public ::testing::Test {
protected:
    HeadlessGame game{0.25f};
    std::vector<float> values;
    std::vector<Vector3> vectors;
    int completed = 0;

    SimpleTweenObject& Recorded(float from, float to, float time, GameObject* target = nullptr) {
        return SimpleTween::Value(target, from, to, time)
            .SetOnUpdate([this](float v) { values.push_back(v); })
            .AddCompleteCallBack([this] { ++completed; });
    }
};

TEST_F(Tweens, LinearTweenReportsEachStepThenExactlyTheEnd) {
    auto& t = Recorded(0, 10, 1);
    const int id = t.ID;
    game.RunFrames(3);
    EXPECT_EQ(values, (std::vector<float>{2.5f, 5, 7.5f}));
    EXPECT_EQ(completed, 0);
    game.RunFrames(1);
    EXPECT_EQ(values.back(), 10.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(t.IsFree);
    game.RunFrames(2);
    EXPECT_EQ(values.size(), 4u);
    EXPECT_EQ(t.ID, id);  // a free object keeps its ID until reused
}

TEST_F(Tweens, DelayHoldsTheStartAndIsNotCarriedOver) {
    Recorded(0, 10, 1).SetDelay(0.5f);
    game.RunFrames(2);
    EXPECT_TRUE(values.empty());
    game.RunFrames(1);
    EXPECT_EQ(values, (std::vector<float>{2.5f}));
}

TEST_F(Tweens, ZeroDurationDeliversTheEndOnce) {
    Recorded(3, 7, 0);
    game.RunFrames(3);
    EXPECT_EQ(values, (std::vector<float>{7}));
    EXPECT_EQ(completed, 1);
}

TEST_F(Tweens, CycledTweenStartsOverUntilCancelled) {
    auto& t = Recorded(0, 10, 0.5f).SetCycled();
    game.RunFrames(4);
    EXPECT_EQ(values, (std::vector<float>{5, 10, 5, 10}));
    EXPECT_EQ(completed, 2);
    EXPECT_FALSE(t.IsFree);
    SimpleTween::Cancel(t.ID, false);
    game.RunFrames(2);
    EXPECT_EQ(values.size(), 5u);  // the cancel reported once more, then nothing
    EXPECT_TRUE(t.IsFree);
}

TEST_F(Tweens, EasingAppliesToEveryComponentAndUnknownEaseIsLinear) {
    SimpleTween::Value(nullptr, Vector3{0, 0, 0}, Vector3{4, 8, -4}, 1)
        .SetEase(EaseAnim::EaseInQuad)
        .SetOnUpdate([this](Vector3 v) { vectors.push_back(v); });
    auto& odd = Recorded(0, 10, 1).SetEase(static_cast<EaseAnim>(99));
    EXPECT_EQ(static_cast<int>(odd.easeAnim), 99);
    game.RunFrames(2);
    EXPECT_EQ(vectors.back(), (Vector3{1, 2, -1}));  // x = 0.5, squared
    EXPECT_EQ(values.back(), 5.0f);
}

// What each cancel condition reports, and whether completion follows.
TEST_F(Tweens, CancelConditions) {
    struct Case {
        CancelCondition condition;
        bool onComplete;
        float reported;
    } cases[] = {
        {CancelCondition::SetEndValue, false, 10},
        {CancelCondition::SetStartValue, true, 0},
        {CancelCondition::AsIs, true, 5},
    };
    for (const auto& k : cases) {
        values.clear();
        completed = 0;
        auto& t = Recorded(0, 10, 1);
        game.RunFrames(2);
        SimpleTween::Cancel(t.ID, k.onComplete, k.condition);
        EXPECT_EQ(values, (std::vector<float>{2.5f, 5, k.reported})) << static_cast<int>(k.condition);
        EXPECT_EQ(completed, k.onComplete ? 1 : 0);
        SimpleTween::Cancel(t.ID, true, k.condition);  // already free: nothing at all
        game.RunFrames(1);
        EXPECT_EQ(values.size(), 3u);
        EXPECT_EQ(completed, k.onComplete ? 1 : 0);
    }
}

TEST_F(Tweens, CancelByTargetReachesOnlyItsRunningTweens) {
    auto& a = game.CreateObject("a");
    auto& b = game.CreateObject("b");
    Recorded(0, 10, 1, &a);
    Recorded(0, 10, 1, &a).SetDelay(1);
    auto& other = Recorded(100, 200, 1, &b);
    game.RunFrames(2);
    values.clear();
    SimpleTween::Cancel(&a, true);
    EXPECT_EQ(values, (std::vector<float>{5, 0}));  // the running one as is, the waiting one at its start
    EXPECT_EQ(completed, 2);
    EXPECT_FALSE(other.IsFree);

    SimpleTween::Cancel(nullptr, true);  // no target: nothing
    SimpleTween::Cancel(&b, false, 42.0f);
    EXPECT_EQ(values.back(), 42.0f);
    EXPECT_EQ(other.endValue, 42.0f);
    EXPECT_EQ(completed, 2);
}

TEST_F(Tweens, VectorCancelForcesTheValueAndMoveWritesThePosition) {
    auto& go = game.CreateObject("mover");
    auto& t = SimpleTween::Move(&go, Vector3{0, 0, 0}, Vector3{8, 0, 0}, 1).SetOnUpdate([this](Vector3 v) {
        vectors.push_back(v);
    });
    game.RunFrames(1);
    EXPECT_EQ(go.transform().position(), (Vector3{2, 0, 0}));
    SimpleTween::Cancel(&go, false, Vector3{1, 2, 3});
    EXPECT_EQ(go.transform().position(), (Vector3{1, 2, 3}));
    EXPECT_EQ(vectors.back(), (Vector3{1, 2, 3}));
    EXPECT_EQ(t.endPosition, (Vector3{8, 0, 0}));  // start and end stay
}

// A destroyed target only stops being moved: the tween runs to its end and completes, so whatever waits
// on it (a sequence, a parallel group) goes on. Only a cancel without completion keeps the completion back.
TEST_F(Tweens, TweenOfADestroyedObjectRunsToItsEndWithoutMovingIt) {
    auto& go = game.CreateObject("doomed");
    auto& t = Recorded(0, 10, 1, &go);
    std::vector<Vector3> moved;
    auto& mover = SimpleTween::Move(&go, Vector3{0, 0, 0}, Vector3{4, 0, 0}, 1)
                      .SetOnUpdate([&](Vector3 v) { moved.push_back(v); })
                      .AddCompleteCallBack([this] { ++completed; });
    game.RunFrames(1);
    Ref<GameObject> gone = &go;
    Destroy(go);  // the object lives to the end of the next frame
    game.RunFrames(4);
    ASSERT_FALSE(gone);
    EXPECT_EQ(values, (std::vector<float>{2.5f, 5, 7.5f, 10}));
    EXPECT_EQ(moved.back(), (Vector3{4, 0, 0}));
    EXPECT_EQ(completed, 2);
    EXPECT_TRUE(t.IsFree && mover.IsFree);

    // cancelling by a destroyed target does nothing; by ID the tween cancels as any other
    auto& doomed = game.CreateObject("doomed too");
    auto& kept = Recorded(0, 10, 1, &doomed);
    auto& dropped = Recorded(0, 10, 1, &doomed);
    Ref<GameObject> handle = &doomed;
    Destroy(doomed);
    game.RunFrames(2);
    ASSERT_FALSE(handle);
    completed = 0;
    SimpleTween::Cancel(handle, false);
    EXPECT_FALSE(kept.IsFree || dropped.IsFree);
    SimpleTween::Cancel(dropped.ID, false);
    SimpleTween::Cancel(kept.ID, true);
    EXPECT_EQ(completed, 1);
}

TEST_F(Tweens, StaleIdMatchesNothingAfterReuse) {
    SimpleTweenObject::lastID = 1;
    auto& first = Recorded(0, 1, 0.25f);
    EXPECT_EQ(first.ID, 2);
    const int old = first.ID;
    game.RunFrames(1);
    ASSERT_TRUE(first.IsFree);
    auto& second = Recorded(0, 10, 1);
    EXPECT_EQ(&second, &first);  // the free object was reused
    EXPECT_EQ(second.ID, 3);
    SimpleTween::Cancel(old, true);
    EXPECT_FALSE(second.IsFree);
}

TEST_F(Tweens, ForceCancelAllAndRemove) {
    auto& a = Recorded(0, 10, 1);
    auto& b = Recorded(0, 10, 1);
    game.RunFrames(1);
    values.clear();
    SimpleTween::ForceCancelAll();
    EXPECT_EQ(values, (std::vector<float>{2.5f, 2.5f}));
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(a.IsFree && b.IsFree);

    auto& c = Recorded(0, 10, 1);
    const auto before = SimpleTween::tweenObjects.size();
    SimpleTween::Remove(c.ID);
    EXPECT_EQ(SimpleTween::tweenObjects.size(), before - 1);
    game.RunFrames(1);
    EXPECT_EQ(values.size(), 2u);
}

TEST_F(Tweens, PoolShrinksByOnePerFrameDownToFifty) {
    for (int i = 0; i < 60; ++i) SimpleTween::Value(nullptr, 0, 1, 0);
    ASSERT_EQ(SimpleTween::tweenObjects.size(), 60u);
    game.RunFrames(1);  // all finish; the trim looks at the pass's last free object
    EXPECT_EQ(SimpleTween::tweenObjects.size(), 59u);
    game.RunFrames(5);
    EXPECT_EQ(SimpleTween::tweenObjects.size(), 54u);
    game.RunFrames(20);
    EXPECT_EQ(SimpleTween::tweenObjects.size(), 50u);
}

// The trim looks at the pass's last free object; a callback later in the same pass may have handed that
// object to a new tween, which must then stay.
TEST_F(Tweens, TrimKeepsATweenReusedInTheSamePass) {
    std::vector<SimpleTweenObject*> pool;
    for (int i = 0; i < 60; ++i) pool.push_back(&SimpleTween::Value(nullptr, 0, 1, i == 10 ? 0.25f : 5));
    bool started = false;
    pool[20]->SetOnUpdate([&](float) {
        if (started) return;
        started = true;
        Recorded(0, 10, 0.5f);  // lands on object 10, which has just finished
    });
    game.RunFrames(1);
    ASSERT_TRUE(started);
    EXPECT_EQ(SimpleTween::tweenObjects.size(), 60u);  // nothing else was free
    game.RunFrames(2);
    EXPECT_EQ(values, (std::vector<float>{5, 10}));
    EXPECT_EQ(completed, 1);
}

// Callbacks may do anything to the pool while it is being walked: reuse, remove or cancel tweens,
// even their own.
TEST_F(Tweens, CallbacksMayReshapeThePoolWhileItRuns) {
    auto& a = SimpleTween::Value(nullptr, 0, 1, 0.5f);
    const int aId = a.ID;
    a.SetOnUpdate([aId](float) { SimpleTween::Remove(aId); });
    auto& b = SimpleTween::Value(nullptr, 0, 1, 0.25f);
    b.AddCompleteCallBack([this, &b] {
        // b is not free yet, so this takes another object; the new one waits for the next pass
        Recorded(0, 4, 1);
        b.AddCompleteCallBack([this] { ++completed; });  // joins the next completion, not this one
    });
    auto& c = SimpleTween::Value(nullptr, 0, 1, 1);
    c.SetOnUpdate([&c, this](float) {
        c.Cancel(false);
        Recorded(10, 20, 1);  // reuses c's object inside c's own callback
    });
    game.RunFrames(1);
    EXPECT_EQ(completed, 0);
    game.RunFrames(1);
    EXPECT_FALSE(values.empty());
    game.RunFrames(8);
    EXPECT_GE(completed, 2);
}

TEST_F(Tweens, TweensSurviveASceneLoad) {
    Recorded(0, 10, 1);
    game.RunFrames(1);
    game.world().ReplaceActiveScene("next", 1);
    game.RunFrames(3);
    EXPECT_EQ(values, (std::vector<float>{2.5f, 5, 7.5f, 10}));
    EXPECT_EQ(completed, 1);
}

}  // namespace
}  // namespace Tarvo
