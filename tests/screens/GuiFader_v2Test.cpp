/*
 * Opens and closes popup windows in a running game and checks where their panel stands when
 * created, part way through an animation and at rest. The window tests describe a window by JSON
 * options, pass the template to the fixture's gui, advance the game and read the panel's transform
 * back. The remaining tests build no window: one follows alpha values through a small object tree,
 * the other looks at the values the options record gets from its constructors. Positions are
 * screen coordinates of the panel's centre, with y growing upwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "screens/FaderObjectsRec.h"
#include "screens/GuiFader_v2.h"
#include "screens/WindowFixture.h"
#include "screens/WindowOpions.h"

namespace Tarvo {
namespace {

using GuiFaderTest = WindowFixture;

void ExpectAt(Vector3 p, float x, float y) {
    EXPECT_NEAR(p.x, x, 0.01f);
    EXPECT_NEAR(p.y, y, 0.01f);
}

// The "Out" places put the panel just off the screen with one edge touching the border, the "In"
// places just inside it, so the expected centre moves with half the scaled size. At scale 1 the
// left outer place is 0 - 100 = -100, at scale 2 it is -200; the top inner place is 720 - 50 =
// 670, then 720 - 100 = 620.
TEST_F(GuiFaderTest, ANewWindowIsPlacedByItsStartingPlace) {
    struct Row {
        Position where;
        float scale, x, y;
    };
    // the screen is 1280 x 720; the panel 200 x 100 at scale 1
    const Row rows[] = {
        {Position::LeftMiddleOut, 1, -100, 360},  {Position::RightMiddleOut, 1, 1380, 360},
        {Position::MiddleBottomOut, 1, 640, -50}, {Position::MiddleTopOut, 1, 640, 770},
        {Position::LeftMiddleIn, 1, 100, 360},    {Position::RightMiddleIn, 1, 1180, 360},
        {Position::MiddleBottomIn, 1, 640, 50},   {Position::MiddleTopIn, 1, 640, 670},
        {Position::CustomPosition, 1, 300, 200},  {Position::AsIs, 1, 640, 360},
        {Position::Center, 1, 640, 360},          {Position::LeftMiddleOut, 2, -200, 360},
        {Position::MiddleTopIn, 2, 640, 620},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(static_cast<int>(r.where));
        Template t = Window("Placed", {{"instantiatePosition", static_cast<int>(r.where)}}, r.scale);
        PopUpsController* w = gui->CreateWindow(t, &gui->transform(), Vector2{300, 200});
        ASSERT_TRUE(w);
        ExpectAt(PanelOf(*w), r.x, r.y);
        // The position given to CreateWindow is kept in the options whatever the starting place,
        // though the panel stands at it only in the CustomPosition row.
        EXPECT_EQ(w->GetComponent<GuiFader_v2>()->winOptions.position.x, 300);
        Destroy(w->gameObject());
        game.RunFrames(1);
    }
}

// With these options the panel starts at (-100, 360), opens to (640, 360) and closes back to its
// start. The halfway checks give only bounds, so the test doesn't depend on the easing curve.
TEST_F(GuiFaderTest, AWindowSlidesInFromTheLeftAndBackWhereItCameFrom) {
    Json o = {{"instantiatePosition", 0},
              {"inAnim", 1},
              {"outAnim", 1},
              {"inMoveAnim", {{"toPosition", 10}, {"time", 0.3}}},
              {"outMoveAnim", {{"toPosition", 9}, {"time", 0.3}}}};
    PopUpsController* w = gui->ShowPopUp(Window("Slide", o));
    ASSERT_TRUE(w);
    ExpectAt(PanelOf(*w), -100, 360);
    game.RunFor(0.15f);
    float mid = PanelOf(*w).x;
    EXPECT_GT(mid, -100);
    EXPECT_LT(mid, 640);
    EXPECT_NEAR(PanelOf(*w).y, 360, 0.01f);
    // 0.15 + 0.2 = 0.35 s have now passed, more than the 0.3 s move, so the panel must have
    // arrived.
    game.RunFor(0.2f);
    ExpectAt(PanelOf(*w), 640, 360);
    ASSERT_TRUE(w->IsVisible);

    Vector3 last{};
    // The final position is taken inside the close event, while the window is still at hand,
    // because the test can't count on reading the panel once closing is over.
    Subscription s = w->CloseEvent.Subscribe([&last](PopUpsController& p) { last = PanelOf(p); });
    w->CloseWindow();
    game.RunFor(0.15f);
    EXPECT_LT(PanelOf(*w).x, 640);
    game.RunFor(0.3f);
    ExpectAt(last, -100, 360);
}

// Scaling about the centre alone would move all four edges, so the panel has to shift while it
// grows. The distance of the chosen edge from its resting place must stay near zero in every
// checked frame, and the centre must end at (640, 360) again.
TEST_F(GuiFaderTest, GrowingFromAnEdgeKeepsThatEdgeStillAtAnyPanelScale) {
    struct Row {
        ScaleType type;
        float scale;
    };
    const Row rows[] = {{ScaleType::Top, 1},    {ScaleType::Top, 2},  {ScaleType::Bottom, 1},
                        {ScaleType::Bottom, 2}, {ScaleType::Left, 1}, {ScaleType::Left, 2},
                        {ScaleType::Right, 1},  {ScaleType::Right, 2}};
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(static_cast<int>(r.type)) + " at scale " + std::to_string(r.scale));
        Json scale = {{"scaleType", static_cast<int>(r.type)}, {"time", 0.3}};
        Json o = {{"instantiatePosition", 10},
                  {"inAnim", 2},
                  {"outAnim", 2},
                  {"inScaleAnim", scale},
                  {"outScaleAnim", scale}};
        PopUpsController* w = gui->ShowPopUp(Window("Grow", o, r.scale));
        ASSERT_TRUE(w);
        // The panel is the second child of the window object; a window template built with another
        // child order would break this lookup.
        RectTransform& panel = *w->gameObject().children()[1]->GetComponent<RectTransform>();
        const float hw = 100 * r.scale, hh = 50 * r.scale;
        // Signed distance of the fixed edge from where it rests at full size. For Top at scale 2,
        // hh is 100 and the edge belongs at y = 460. Corners 0 and 2 are diagonal, so their larger
        // or smaller coordinate gives any of the four edges.
        auto edge = [&] {
            Vector3 c[4];
            panel.GetWorldCorners(c);
            switch (r.type) {
                case ScaleType::Top:
                    return std::max(c[0].y, c[2].y) - (360 + hh);
                case ScaleType::Bottom:
                    return std::min(c[0].y, c[2].y) - (360 - hh);
                case ScaleType::Left:
                    return std::min(c[0].x, c[2].x) - (640 - hw);
                default:
                    return std::max(c[0].x, c[2].x) - (640 + hw);
            }
        };
        // Without this flag a window that jumped straight to full size would pass, since its edge
        // would be still as well.
        bool grew = false;
        // At 35 frames a second twelve frames last about 0.34 s, which covers the 0.3 s growth and
        // leaves the window at rest.
        for (int f = 0; f < 12; ++f) {
            game.RunFrames(1);
            EXPECT_NEAR(edge(), 0, 0.05f) << "frame " << f;
            Vector3 s = panel.transform().localScale();
            grew = grew || (s.x > 0 && s.x < r.scale) || (s.y > 0 && s.y < r.scale);
        }
        EXPECT_TRUE(grew) << "it was seen part grown";
        ASSERT_TRUE(w->IsVisible);
        EXPECT_NEAR(panel.transform().localScale().x, r.scale, 1e-4f);
        EXPECT_NEAR(panel.transform().localScale().y, r.scale, 1e-4f);
        ExpectAt(panel.transform().position(), 640, 360);
        w->CloseWindow();
        // Six frames are about 0.17 s, so the edge is read while the panel is still shrinking; the
        // rest of the closing runs afterwards, without touching the panel.
        for (int f = 0; f < 6; ++f) {
            game.RunFrames(1);
            EXPECT_NEAR(edge(), 0, 0.05f) << "closing, frame " << f;
        }
        game.RunFor(0.4f);
        EXPECT_TRUE(gui->HasNoPopUp());
    }
}

// SetAlphaK multiplies the alpha each component had when the record was built, so different alphas
// on one object survive a fade: with 0.5 the image goes from 0.5 to 0.25 and the text from 0.8 to
// 0.4.
TEST_F(GuiFaderTest, AFadeTakesEveryImageAndTextToItsOwnAlphaAndBack) {
    GameObject& root = game.CreateObject("Root");
    auto& img = root.AddComponent<Image>();
    img.color.a = 0.5f;
    auto& txt = root.AddComponent<Text>();
    txt.color.a = 0.8f;
    GameObject& child = game.CreateObject("Child", &root.transform());
    auto& childImg = child.AddComponent<Image>();
    game.CreateObject("Grandchild", &child.transform());
    game.CreateObject("Second", &root.transform());

    FaderObjectsRec rec(root);
    // Objects with neither image nor text are recorded too, which is why Grandchild and Second
    // count towards the four.
    ASSERT_EQ(rec.fObjects.size(), 4u);
    EXPECT_EQ(rec.fObjects[2].gOb->name, "Grandchild") << "depth first, in child order";
    EXPECT_EQ(rec.parents.size(), 1u);
    EXPECT_FLOAT_EQ(rec.fObjects[0].initAlpha, 0.8f) << "the text's alpha names the object";
    rec.SetAlphaK(0.5f);
    EXPECT_FLOAT_EQ(img.color.a, 0.25f) << "the image keeps its own alpha";
    EXPECT_FLOAT_EQ(txt.color.a, 0.4f);
    EXPECT_FLOAT_EQ(childImg.color.a, 0.5f);
    rec.SetActive(false);
    EXPECT_FALSE(root.activeSelf());
    // Returning to the initial state undoes both the fade and the deactivation.
    rec.SetInitState();
    EXPECT_FLOAT_EQ(img.color.a, 0.5f);
    EXPECT_FLOAT_EQ(txt.color.a, 0.8f);
    EXPECT_TRUE(root.activeSelf());

    // This record covers Child and Grandchild, which the first one already holds, so merging adds
    // a parent but no objects.
    FaderObjectsRec again(child);
    rec.Add(again);
    EXPECT_EQ(rec.fObjects.size(), 4u) << "nothing twice";
    EXPECT_EQ(rec.parents.size(), 2u);
}

TEST(WindowOpionsTest, EveryRecordIsThereWhateverTheTypeAndTheDefaultsFadeForAFifthOfASecond) {
    WindowOpions o;
    EXPECT_EQ(o.inAnim, WinAnimType::AlphaFade);
    EXPECT_FLOAT_EQ(o.inFadeAnim.time, 0.2f);
    EXPECT_FLOAT_EQ(o.outFadeAnim.time, 0.2f);
    EXPECT_EQ(o.inMoveAnim.toPosition, Position::AsIs);
    EXPECT_FLOAT_EQ(o.outScaleAnim.time, 0.2f);
    MoveAnim in;
    in.toPosition = Position::Center;
    // The constructor takes the animation type from the type of its arguments, so nobody has to
    // set inAnim and outAnim to match the records passed in.
    WindowOpions moves(in, MoveAnim{});
    EXPECT_EQ(moves.inAnim, WinAnimType::Move);
    EXPECT_EQ(moves.outAnim, WinAnimType::Move);
    EXPECT_EQ(moves.inMoveAnim.toPosition, Position::Center);
    EXPECT_EQ(WindowOpions(ScaleAnim{}, ScaleAnim{}).outAnim, WinAnimType::Scale);
}

}  // namespace
}  // namespace Tarvo
