#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Assets.h"
#include "platform/render/Texture.h"

namespace Tarvo {
namespace {

struct MeanColour {
    double r = 0, g = 0, b = 0;
};

// The mean colour of the picture's opaque pixels.
MeanColour MeanOfArt(const std::string& sprite) {
    const std::string path = Assets::Find("sprites/" + sprite + ".svg");
    EXPECT_FALSE(path.empty()) << sprite;
    auto tex = path.empty() ? nullptr : Texture::Load(path);
    MeanColour m;
    if (!tex) return m;
    double n = 0;
    for (const Rgba8& p : tex->Pixels())
        if (p.a > 200) m.r += p.r, m.g += p.g, m.b += p.b, ++n;
    if (n > 0) m.r /= n, m.g /= n, m.b /= n;
    return m;
}

// Cosmic Ways plays two stars: the plain one is a cold blue star, the other gold, so a player tells them
// apart on the reels and in the pay table.
TEST(SymbolArt, CosmicWaysTwoStarsDifferInColour) {
    const MeanColour plain = MeanOfArt("star"), gold = MeanOfArt("star_gold");
    EXPECT_GT(plain.b, plain.r + 40);
    EXPECT_GT(gold.r, gold.b + 40);
}

}  // namespace
}  // namespace Tarvo
