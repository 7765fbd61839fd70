/*
 * Checks two mappings that pointer input relies on: which 2D colliders lie under a point, and how
 * a camera converts between world units and pixels. Colliders are posed in three dimensions, and
 * the queries are expected to see their outline projected along z. Expected values follow from the
 * poses by hand.
 */
#include "platform/input/Physics2D.h"

#include <gtest/gtest.h>

#include "platform/engine/HeadlessGame.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/input/CircleCollider2D.h"
#include "platform/render/Camera.h"

namespace Tarvo {
namespace {

TEST(Physics2D, PointQueriesSeeShapesAsTheyAppearOnScreen) {
    HeadlessGame game;
    auto& box = game.Spawn<BoxCollider2D>("Box");
    box.size = {2, 1};
    box.transform().SetPosition({1, 1, 0});
    // The turned box covers x from 0.5 to 1.5 and y from 0 to 2, so (1, 1.9) hits and (1.9, 1)
    // misses.
    box.transform().SetEulerAngles({0, 0, 90});  // now 1 wide, 2 tall
    auto& circle = game.Spawn<CircleCollider2D>("Circle");
    circle.radius = 0.5f;
    circle.offset = {1, 0};
    circle.transform().SetPosition({-3, 0, 0});
    // The scale applies to the offset as well: -3 + 1 * 2 = -1.
    circle.transform().SetLocalScale({2, 2, 1});  // radius 1 around (-1, 0)
    auto& tile = game.Spawn<BoxCollider2D>("Tile");
    tile.transform().SetPosition({5, 0, 0});
    // The cosine of 60 degrees is 0.5, so a one-unit box reaches 0.25 from its centre: 0.2 hits
    // and 0.3 misses.
    tile.transform().SetEulerAngles({60, 0, 0});  // turned on a drum: half as tall on screen
    auto& edgeOn = game.Spawn<BoxCollider2D>("Edge-on");
    edgeOn.transform().SetPosition({8, 0, 0});
    // Seen edge-on the box has no height, so even its centre is a miss.
    edgeOn.transform().SetEulerAngles({90, 0, 0});

    struct Case {
        Vector2 p;
        Collider2D* hit;
    };
    for (auto [p, hit] : {Case{{1, 1.9f}, &box}, Case{{1.9f, 1}, nullptr}, Case{{-0.1f, 0}, &circle},
                          Case{{-1, 0.9f}, &circle}, Case{{-2.1f, 0}, nullptr}, Case{{5, 0.2f}, &tile},
                          Case{{5, 0.3f}, nullptr}, Case{{8, 0}, nullptr}})
        EXPECT_EQ(Physics2D::OverlapPoint(p), hit) << p.x << ", " << p.y;

    // Two under one point: the nearer the camera first; a disabled one is not there.
    auto& front = game.Spawn<BoxCollider2D>("Front");
    front.transform().SetPosition({1, 1.5f, -1});
    EXPECT_EQ(Physics2D::OverlapPointAll({1, 1.5f}), (std::vector<Collider2D*>{&front, &box}));
    front.SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPointAll({1, 1.5f}), (std::vector<Collider2D*>{&box}));
}

TEST(Camera, MapsWorldAndScreenBothWays) {
    HeadlessGame game;
    auto& cam = game.Spawn<Camera>("Camera");
    // The size is half the visible height, which makes 72 pixels per unit.
    cam.orthographicSize = 5;  // 720 pixels for 10 units
    cam.transform().SetPosition({2, 1, -10});
    Vector3 s = cam.WorldToScreenPoint({2, 1, 0});
    EXPECT_FLOAT_EQ(s.x, 640);
    EXPECT_FLOAT_EQ(s.y, 360);
    EXPECT_FLOAT_EQ(s.z, 10);
    // One unit right and five up from the camera's centre: 640 + 72 across and 360 + 360 up.
    s = cam.WorldToScreenPoint({3, 6, 0});
    EXPECT_FLOAT_EQ(s.x, 640 + 72);
    EXPECT_FLOAT_EQ(s.y, 720);
    // Pixel (0, 0) is the lower left corner: 360 / 72 = 5 units below the camera's y of 1 gives
    // -4.
    Vector3 w = cam.ScreenToWorldPoint({0, 0, 0});
    EXPECT_NEAR(w.x, 2 - 640.0f / 72, 1e-4);
    EXPECT_NEAR(w.y, -4, 1e-4);
    EXPECT_EQ(Camera::main(), &cam);
}

}  // namespace
}  // namespace Tarvo
