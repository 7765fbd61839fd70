/*
 * Checks the arithmetic of transforms: how local position, rotation and scale combine through
 * parents, what reparenting preserves, and how Euler angles convert to quaternions and back.
 * Objects are created in a HeadlessGame, posed through local setters and compared in world space,
 * or the other way round.
 */
#include <gtest/gtest.h>

#include "platform/engine/HeadlessGame.h"

namespace Tarvo {
namespace {

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(Transforms, WorldPoseComposesThroughParents) {
    HeadlessGame game;
    auto& parent = game.CreateObject("parent");
    auto& child = game.CreateObject("child", &parent.transform());
    parent.transform().SetLocalPosition({10, 0, 0});
    parent.transform().SetLocalEulerAngles({0, 0, 90});
    parent.transform().SetLocalScale({2, 2, 2});
    child.transform().SetLocalPosition({1, 0, 0});
    // Scale, then rotation, then translation: (1,0,0) becomes (2,0,0), turns to (0,2,0) and moves
    // to (10,2,0).
    ExpectNear(child.transform().position(), {10, 2, 0});
    child.transform().SetPosition({0, 0, 0});
    // The inverse order: the offset from the parent is (-10,0,0), turned back by 90 degrees it is
    // (0,10,0), and halved it is (0,5,0).
    ExpectNear(child.transform().localPosition(), {0, 5, 0});
    ExpectNear(child.transform().lossyScale(), {2, 2, 2});
    ExpectNear(child.transform().eulerAngles(), {0, 0, 90});
}

TEST(Transforms, ReparentingKeepsTheWorldPoseWhenAsked) {
    HeadlessGame game;
    auto& a = game.CreateObject("a");
    auto& b = game.CreateObject("b");
    auto& c = game.CreateObject("c", &a.transform());
    a.transform().SetLocalPosition({5, 5, 0});
    b.transform().SetLocalPosition({-1, 0, 0});
    c.transform().SetLocalPosition({1, 0, 0});
    // By default the world position stays: (6,5,0) under a becomes local (7,5,0) under b.
    c.transform().SetParent(&b.transform());
    ExpectNear(c.transform().position(), {6, 5, 0});
    // With false the local position stays instead, so (7,5,0) is carried over unchanged.
    c.transform().SetParent(&a.transform(), false);
    ExpectNear(c.transform().localPosition(), {7, 5, 0});
    EXPECT_EQ(a.transform().Find("c"), &c.transform());
    a.transform().SetParent(&c.transform());  // would be a loop: refused
    EXPECT_EQ(a.transform().parent(), nullptr);
}

TEST(Transforms, EulerAnglesRoundTripAboutEachAxis) {
    // 300 must come back as 300 and not as the equivalent -60, since the comparison is by number.
    for (Vector3 e : {Vector3{30, 0, 0}, Vector3{0, 45, 0}, Vector3{0, 0, 300}, Vector3{10, 20, 30}}) {
        ExpectNear(Quaternion::Euler(e).EulerAngles(), e);
    }
    // a tile on a drum turning about x: its top edge moves towards the viewer
    Vector3 top = Quaternion::Euler(90, 0, 0) * Vector3{0, 1, 0};
    ExpectNear(top, {0, 0, 1});
}

}  // namespace
}  // namespace Tarvo
