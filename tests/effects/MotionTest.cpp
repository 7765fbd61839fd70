/*
 * Checks moving an object along a scene curve, either in a given time with easing or from a start
 * speed to an end speed. The fixture puts the curve at (10, 0) and steps the game in 0.02 s
 * frames; Done counts completions and notes when they came. Whatever happens on the way, a motion
 * must report its completion exactly once, unless a newer motion replaces it. The first test
 * covers the default handles and the change event.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "NearVector.h"
#include "effects/SceneCurve.h"
#include "platform/engine/HeadlessGame.h"
#include "platform/ui/RectTransform.h"

namespace Tarvo {
namespace {

// A curve object at (10, 0) with the default dip, and a rider.
class Motion : public ::testing::Test {
protected:
    HeadlessGame game{0.02f};
    SceneCurve* curve = nullptr;
    GameObject* rider = nullptr;
    int completed = 0;
    float completedAt = -1;

    void SetUp() override {
        curve = &game.Spawn<SceneCurve>("Path");
        // The offset shows whether handles are taken relative to the curve: its middle handle lies
        // at (10, -1) in the world and its end at (11, 0).
        curve->transform().SetPosition({10, 0, 0});
        rider = &game.CreateObject("Rider");
    }
    std::function<void()> Done() {
        return [this] {
            ++completed;
            completedAt = Time::time();
        };
    }
    Vector3 At() const { return rider->transform().position(); }
};

TEST_F(Motion, DefaultCurvesAreADipOrALineUpAnElement) {
    EXPECT_TRUE(curve->Created());
    EXPECT_EQ(curve->curve.handlesPositions, (std::vector<Vector3>{{-1, 0, 0}, {0, -1, 0}, {1, 0, 0}}));
    LogCapture log;
    // The batch holds back the curve's creation until EndBatch, so the listener is already in
    // place for the first change.
    game.world().BeginBatch();
    auto& go = game.CreateObject("Panel");
    go.AddComponent<RectTransform>().sizeDelta = {40, 60};
    auto& onElement = go.AddComponent<SceneCurve>();
    int changed = 0;
    auto sub = onElement.ChangeCurveEvent.AddListener([&] { ++changed; });
    game.world().EndBatch();
    // On an element the default is a vertical line over its height: 60 high gives four handles
    // from -30 to 30, 20 apart. With four there, one may be removed.
    EXPECT_EQ(onElement.curve.handlesPositions,
              (std::vector<Vector3>{{0, -30, 0}, {0, -10, 0}, {0, 10, 0}, {0, 30, 0}}));
    EXPECT_EQ(changed, 1);
    EXPECT_TRUE(log.Contains("createdTrue"));
    onElement.RemovePoint(0);
    EXPECT_EQ(onElement.HandlesCount(), 3);
    EXPECT_EQ(changed, 2);
}

TEST_F(Motion, TimedGlideEasesFromStartToEndRelativeToItsPlace) {
    curve->MoveAlongPath(rider, &curve->transform(), 1.0f, 0.2f, EaseAnim::EaseLinear, Done());
    // At 0.18 s the 0.2 s delay has not ended, so the rider has not even been moved to the curve's
    // start.
    game.RunFor(0.18f);
    ExpectNear(At(), {0, 0, 0});  // still waiting
    game.RunFor(0.52f);  // about half of the time: half of the length, which here is the middle handle
    ExpectNear(At(), {10, -1, 0}, 0.1f);
    EXPECT_EQ(completed, 0);
    game.RunFor(0.6f);
    ExpectNear(At(), {11, 0, 0}, 1e-3f);
    EXPECT_EQ(completed, 1);
    // The delay of 0.2 s and the glide of 1 s add up to 1.2 s. The tolerance is two and a half
    // frames.
    EXPECT_NEAR(completedAt, 1.2f, 0.05f);
}

TEST_F(Motion, TimedGlideStillCompletesWhenItsRiderIsGone) {
    curve->MoveAlongPath(rider, &curve->transform(), 0.5f, 0, EaseAnim::EaseInOutSine, Done());
    game.RunFor(0.2f);
    // The rider goes in mid-glide, yet the callback must still come, or whoever waits for it would
    // wait forever.
    Destroy(rider);
    game.RunFor(0.5f);
    EXPECT_EQ(completed, 1);
}

TEST_F(Motion, AcceleratedMotionEndsAtTheEndInTheTimeItsSpeedsGive) {
    struct Row {
        float v0, v1;
    };
    const float L = 2 * std::sqrt(2.0f);
    for (Row r : {Row{0, 5}, Row{2, 2}, Row{1, 4}, Row{5, 0}}) {
        completed = 0;
        // The acceleration is the squared speed difference over the length, so it is never
        // negative. From 0 to 5 it is 25 / 2.83 = 8.84 and the trip takes 0.8 s; from 5 to 0 it is
        // the same 8.84 but takes 0.41 s. Equal speeds give 0, and the time is then length over
        // speed: 1.41 s at speed 2.
        const float a = (r.v1 - r.v0) * (r.v1 - r.v0) / L;
        // a t^2 / 2 + v0 t = L
        const float t = a > 0 ? (-r.v0 + std::sqrt(r.v0 * r.v0 + 2 * a * L)) / a : L / r.v0;
        const float start = Time::time();
        curve->MoveAlongPath(rider, &curve->transform(), r.v0, r.v1, 0, Done());
        game.RunFor(t * 0.5f);
        EXPECT_EQ(completed, 0) << r.v0 << " -> " << r.v1;
        // The extra 0.1 s is five frames, room for the last step to land after the exact time.
        game.RunFor(t * 0.5f + 0.1f);
        EXPECT_EQ(completed, 1) << r.v0 << " -> " << r.v1;
        EXPECT_NEAR(completedAt - start, t, 0.05f) << r.v0 << " -> " << r.v1;
        // The curve wraps distances beyond its length, so an overshooting last step has to be held
        // at the end.
        ExpectNear(At(), {11, 0, 0}, 1e-3f);  // not wrapped past the end back to the start
    }
}

TEST_F(Motion, MotionsThatCannotProgressCompleteAtOnceAtTheEnd) {
    struct Row {
        const char* name;
        std::vector<Vector3> handles;
        float v0, v1;
        Vector3 end;
    };
    // The first two rows have no acceleration and no forward speed, so they would never arrive; in
    // the third the acceleration would be divided by a length of 0.
    const Row rows[] = {
        {"both speeds 0", {{-1, 0, 0}, {0, -1, 0}, {1, 0, 0}}, 0, 0, {11, 0, 0}},
        {"backwards at a steady speed", {{-1, 0, 0}, {0, -1, 0}, {1, 0, 0}}, -1, -1, {11, 0, 0}},
        {"length 0", {{2, 2, 0}, {2, 2, 0}}, 0, 5, {12, 2, 0}},
    };
    for (const Row& r : rows) {
        completed = 0;
        curve->curve = CRCurve(r.handles);
        LogCapture log;
        curve->MoveAlongPath(rider, &curve->transform(), r.v0, r.v1, 0, Done());
        // A second frame shows that neither the callback nor the log line is repeated.
        game.RunFrames(2);
        EXPECT_EQ(completed, 1) << r.name;
        ExpectNear(At(), r.end, 1e-3f);
        EXPECT_EQ(log.Lines().size(), 1u) << r.name << ": one line, not one per frame";
    }
    completed = 0;
    curve->curve = CRCurve({{2, 2, 0}});
    curve->MoveAlongPath(rider, &curve->transform(), 0.3f, 0, EaseAnim::EaseLinear, Done());
    game.RunFor(0.4f);
    EXPECT_EQ(completed, 1) << "a timed glide on a point";
    ExpectNear(At(), {12, 2, 0}, 1e-3f);
}

TEST_F(Motion, StepsAreLoggedOnlyWithTheDebugSwitchAndANewMotionReplacesTheOld) {
    {
        LogCapture log;
        curve->MoveAlongPath(rider, &curve->transform(), 0, 5, 0, Done());
        // The motion would take 0.8 s, so after 0.3 s it is still under way when the next one
        // starts on the same curve. A count of 1 at the end therefore belongs to the second motion
        // alone.
        game.RunFor(0.3f);
        EXPECT_FALSE(log.Contains("move: "));
    }
    curve->debug = true;
    LogCapture log;
    curve->MoveAlongPath(rider, &curve->transform(), 0, 5, 0, Done());
    game.RunFor(3);
    EXPECT_TRUE(log.Contains("move: 0"));
    EXPECT_EQ(completed, 1) << "the first motion was stopped, not completed";
}

}  // namespace
}  // namespace Tarvo
