#include "slot/reels/IconSpriteDeformerMesh.h"

#include <gtest/gtest.h>

#include "slot/reels/ReelFixture.h"

namespace Tarvo {
namespace {

TEST(IconSpriteDeformerMesh, ReplacesTheSpriteByAGridSqueezedAwayFromTheReelCentre) {
    test::ReelFixture f;
    auto& reel = f.Build(12, 12, 3);
    auto sprite = Sprite::Find("cherries");  // 256 pixels: 2.56 units at 100 a unit
    f.icons[0].iconSprite = sprite;
    SlotSymbol* tile = reel.Tile(0);
    tile->SetIcon(&f.icons[0], 0);
    tile->GetComponent<SpriteRenderer>()->sortingOrder = 7;
    auto& d = tile->gameObject().AddComponent<IconSpriteDeformerMesh>();
    d.effect = 0;  // would divide by zero
    f.game.RunFrames(2);

    EXPECT_GT(d.effect, 0);
    ASSERT_TRUE(d.mesh());
    EXPECT_EQ(d.mesh()->vertices.size(), 11u * 4u);
    EXPECT_EQ(d.mesh()->triangles.size(), 10u * 3u * 6u);
    EXPECT_FLOAT_EQ(d.mWidth, 2.56f);
    EXPECT_EQ(std::vector<int>(d.mesh()->triangles.begin(), d.mesh()->triangles.begin() + 6),
              (std::vector<int>{0, 11, 12, 0, 12, 1}));
    EXPECT_FALSE(tile->sR()) << "the sprite renderer made way for the mesh";
    ASSERT_TRUE(d.meshRenderer());
    EXPECT_EQ(tile->GetSortingOrder(), 7);
    EXPECT_EQ(d.meshRenderer()->material->mainTexture, sprite->texture);
    EXPECT_TRUE(d.meshRenderer()->cullBackFaces);
    // the bottom row's tile sits below the centre: its vertices shrink, most at its far edge
    d.effect = 10;
    f.game.RunFrames(1);
    const auto& v = d.mesh()->vertices;
    Vector3 far = v.front(), near = v.back();  // (0, 0) lies farthest from the centre, (10, 3) nearest
    EXPECT_LT(std::abs(far.x), 1.28f);
    EXPECT_LT(std::abs(far.y), 1.28f);
    EXPECT_LT(std::abs(far.y) / 1.28f, std::abs(far.x) / 1.28f) << "height shrinks more than width";
    EXPECT_GT(std::abs(near.x), std::abs(far.x));

    // the blurred picture goes onto the mesh
    auto blur = Sprite::Find("cherries_blur");
    f.icons[0].iconBlur = blur;
    tile->SetIcon(true);
    EXPECT_EQ(d.meshRenderer()->material->mainTexture, blur->texture);
}

}  // namespace
}  // namespace Tarvo
