/*
 * Checks the curve classes as plain geometry, without a running game. A curve is built from
 * handles and asked for the point at a distance along it; CRCurve bends through its handles and
 * wraps distances beyond its ends, while MultiLine runs straight and stops there. Editing handles
 * must rebuild the control points derived from them. Most comparisons allow a small tolerance,
 * since the points come from float sums.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "NearVector.h"
#include "effects/CRCurve.h"
#include "effects/MultiLine.h"
#include "platform/system/Log.h"

namespace Tarvo {
namespace {

// Two segments of length sqrt(2) each, mirrored about x = 0, so half the length falls exactly on
// the middle handle.
const std::vector<Vector3> kDip{{-1, 0, 0}, {0, -1, 0}, {1, 0, 0}};

TEST(CRCurveTest, RunsFromTheFirstHandleThroughTheMiddleToTheLastAndWraps) {
    CRCurve c(kDip);
    // There are two more control points than handles: 3 + 2 = 5.
    ASSERT_EQ(c.controlPositions.size(), 5u);
    EXPECT_NEAR(c.Length(), 2 * std::sqrt(2.0f), 1e-5);
    ExpectNear(c.GetPosition(0), kDip[0]);
    ExpectNear(c.GetPosition(c.Length()), kDip[2]);
    ExpectNear(c.GetPosition(c.Length() / 2), kDip[1]);
    // A quarter of the length lies inside the first segment. One whole length more or less must
    // give the same point, so negative distances wrap too.
    const float q = c.Length() / 4;
    ExpectNear(c.GetPosition(q + c.Length()), c.GetPosition(q));
    ExpectNear(c.GetPosition(q - c.Length()), c.GetPosition(q));
    // Within a segment the curve bows out past the chord, towards the outside of the dip.
    Vector3 p = c.GetPosition(q);
    // The chord from (-1, 0) to (0, -1) is the line x + y = -1, and smaller sums lie outside it.
    // The tolerance also accepts a point on the chord.
    EXPECT_LT(p.x + p.y, -1 + 1e-4f);
}

TEST(CRCurveTest, PathsOfLengthZeroAreAPointNeverNaN) {
    struct Row {
        const char* name;
        std::vector<Vector3> handles;
        Vector3 at;
    };
    const Row rows[] = {{"no handles", {}, {0, 0, 0}},
                        {"one handle", {{2, 3, 0}}, {2, 3, 0}},
                        {"two equal handles", {{2, 3, 0}, {2, 3, 0}}, {2, 3, 0}}};
    for (const Row& r : rows) {
        CRCurve c(r.handles);
        EXPECT_EQ(c.Length(), 0) << r.name;
        // Wrapping a distance by a length of 0 would give NaN. The exact comparison below catches
        // that, since NaN equals nothing.
        for (float d : {0.0f, 1.0f, -2.5f, NAN}) {
            Vector3 p = c.GetPosition(d);
            EXPECT_EQ(p, r.at) << r.name << " at " << d;
        }
    }
}

TEST(CRCurveTest, PointEditsKeepThreeHandlesAndLogWhatTheyDo) {
    const Vector3 A{0, 0, 0}, B{2, 0, 0}, C{2, 2, 0}, D{0, 2, 0};
    struct Row {
        const char* name;
        std::vector<Vector3> before;
        void (*edit)(CRCurve&);
        std::vector<Vector3> after;
        const char* log;  // nullptr: nothing logged
    };
    // A new point goes halfway between the chosen handle and the next: after B that is (2, 1),
    // between (2, 0) and (2, 2). After the last handle the next one is the first, so C and A give
    // (1, 1). Adding by index logs a line; appending a position does not.
    const Row rows[] = {
        {"remove with 3 does nothing", {A, B, C}, [](CRCurve& c) { c.RemovePoint(1); }, {A, B, C}, nullptr},
        {"remove with 4", {A, B, C, D}, [](CRCurve& c) { c.RemovePoint(1); }, {A, C, D}, "Remove point: 1"},
        {"add after B", {A, B, C}, [](CRCurve& c) { c.AddPoint(1); }, {A, B, {2, 1, 0}, C}, "Add point: 1"},
        {"add after the last wraps",
         {A, B, C},
         [](CRCurve& c) { c.AddPoint(2); },
         {A, B, C, {1, 1, 0}},
         "Add point: 2"},
        {"add out of range", {A, B, C}, [](CRCurve& c) { c.AddPoint(7); }, {A, B, C}, nullptr},
        {"remove out of range", {A, B, C, D}, [](CRCurve& c) { c.RemovePoint(-1); }, {A, B, C, D}, nullptr},
        {"append",
         {A, B},
         [](CRCurve& c) {
             c.AddPoint(Vector3{5, 5, 0});
         },
         {A, B, {5, 5, 0}},
         nullptr},
        {"change",
         {A, B, C},
         [](CRCurve& c) {
             c.ChangePoint(2, {0, 2, 0});
         },
         {A, B, D},
         nullptr},
    };
    for (const Row& r : rows) {
        CRCurve c(r.before);
        // Capture starts after the curve is built, so only lines logged by the edit count.
        LogCapture log;
        r.edit(c);
        EXPECT_EQ(c.handlesPositions, r.after) << r.name;
        EXPECT_EQ(c.controlPositions.size(), r.after.size() + 2) << r.name << ": rebuilt";
        if (r.log)
            EXPECT_EQ(log.Lines(), std::vector<std::string>{r.log}) << r.name;
        else
            EXPECT_TRUE(log.Lines().empty()) << r.name;
    }
}

TEST(CRCurveTest, ClampListPosWrapsIndices) {
    // This is not a plain modulo. With 5 entries, -3 gives the last index 4 rather than 2, and 9
    // gives 1 rather than 4. The two agree for the near neighbours -1, 5 and 6.
    const std::pair<int, int> rows[] = {{-1, 4}, {-3, 4}, {5, 0}, {9, 1}, {6, 1}, {3, 3}, {0, 0}};
    for (auto [pos, expected] : rows) EXPECT_EQ(MCurve::ClampListPos(pos, 5), expected) << pos;
}

TEST(CRCurveTest, EvenlySpacedPointsIncludeBothEnds) {
    CRCurve c(kDip);
    EXPECT_TRUE(c.GetPositions(0).empty());
    ASSERT_EQ(c.GetPositions(1).size(), 1u);
    ExpectNear(c.GetPositions(1)[0], kDip[0]);
    // Five points are a quarter of the length apart, so the third falls on the middle handle. The
    // last must be the end handle, not wrapped round to the first.
    auto five = c.GetPositions(5);
    ASSERT_EQ(five.size(), 5u);
    ExpectNear(five.front(), kDip[0]);
    ExpectNear(five[2], kDip[1]);
    ExpectNear(five.back(), kDip[2]);
    EXPECT_TRUE(MCurve(kDip).GetPositions(5).empty()) << "the plain base draws nothing";
}

TEST(MultiLineTest, GoesStraightFromHandleToHandle) {
    MultiLine m({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}});
    EXPECT_FLOAT_EQ(m.Length(), 4);
    ExpectNear(m.GetPosition(1), {1, 0, 0});
    // Distance 3 uses up the first segment of 2 and goes 1 up the second, reaching (2, 1).
    ExpectNear(m.GetPosition(3), {2, 1, 0});
    ExpectNear(m.GetPosition(9), {2, 2, 0});
    ExpectNear(m.GetPosition(-1), {0, 0, 0});
}

}  // namespace
}  // namespace Tarvo
