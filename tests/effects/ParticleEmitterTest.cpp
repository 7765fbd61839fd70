/*
 * Checks the two ways an emitter makes particles: a burst of a set number at once and a steady
 * trickle by rate. Particles are children of the emitter, so the tests compare AliveCount with the
 * child list, which empties by the next frame.
 */
#include "effects/ParticleEmitter.h"

#include <gtest/gtest.h>

#include "platform/engine/HeadlessGame.h"

namespace Tarvo {
namespace {

TEST(ParticleEmitterTest, BurstsFlyOutFadeAndAreGoneAfterTheirLife) {
    HeadlessGame game{0.05f};
    auto& stars = game.Spawn<ParticleEmitter>("Stars", [](ParticleEmitter& e) {
        e.sprite = std::make_shared<Sprite>();
        e.burstCount = 12;
        e.lifeTime = 1;
        // Without gravity, the distance from the emitter comes from the launch speed alone.
        e.gravity = 0;
    });
    stars.Burst();
    EXPECT_EQ(stars.AliveCount(), 12u);
    // Half of the 1 s life has passed, so particles must be partly faded, smaller than at the
    // start and clearly away from the centre.
    game.RunFor(0.5f);
    for (auto& c : stars.gameObject().children()) {
        auto* sr = c->GetComponent<SpriteRenderer>();
        EXPECT_GT(c->transform().localPosition().Magnitude(), 0.5f);
        EXPECT_LT(sr->color.a, 1);
        EXPECT_LT(c->transform().localScale().x, stars.startSize);
    }
    game.RunFor(0.6f);
    EXPECT_EQ(stars.AliveCount(), 0u);
    game.RunFrames(1);
    EXPECT_TRUE(stars.gameObject().children().empty());
}

TEST(ParticleEmitterTest, ATrickleKeepsItsRateAndStopsWithItsObject) {
    HeadlessGame game{0.05f};
    auto& trickle = game.Spawn<ParticleEmitter>("Trickle", [](ParticleEmitter& e) {
        e.sprite = std::make_shared<Sprite>();
        e.emissionRate = 10;
        // A life of 10 s without jitter outlasts the 1 s run, so nothing dies and the count equals
        // what was emitted: 10 per second for 1 s, give or take one for frame rounding.
        e.lifeTime = 10;
        e.lifeTimeJitter = 0;
    });
    game.RunFor(1.0f);
    EXPECT_NEAR(static_cast<int>(trickle.AliveCount()), 10, 1);
    // Switching the object off removes living particles at once instead of letting them live out
    // their 10 s.
    trickle.gameObject().SetActive(false);
    game.RunFrames(1);
    EXPECT_EQ(trickle.AliveCount(), 0u);
    EXPECT_TRUE(trickle.gameObject().children().empty());
}

}  // namespace
}  // namespace Tarvo
