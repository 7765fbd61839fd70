#include <benchmark/benchmark.h>

#include <memory>

#include "effects/CoinProcAnim.h"
#include "effects/ParticleEmitter.h"
#include "effects/SceneCurve.h"
#include "platform/engine/HeadlessGame.h"

namespace Tarvo {
namespace {

// Long enough that nothing ends however many frames the benchmark runs.
constexpr float kForever = 1e8f;

// One frame of a big win: coins in flight from a few throwers, stars from a few emitters, and objects
// riding curves (drawing left out: this is the effects' own cost).
void BM_FrameOfBursts(benchmark::State& state) {
    HeadlessGame game(1.0f / 35.0f);
    const int coins = static_cast<int>(state.range(0));
    const int stars = static_cast<int>(state.range(1));
    auto coin = Template::FromJson(
        "BenchCoin", Json{{"name", "Coin"}, {"components", Json::array({Json{{"type", "SpriteRenderer"}}})}});
    auto sprite = std::make_shared<Sprite>();
    for (int i = 0; i < 4; ++i) {
        auto& thrower = game.Spawn<CoinProcAnim>("Thrower", [&](CoinProcAnim& c) {
            c.coinPrefab = {coin};
            c.coinsCount = coins / 4;
            c.maxDelay = 0;
            c.lifeTime = kForever;
        });
        thrower.Jump();
        auto& emitter = game.Spawn<ParticleEmitter>("Stars", [&](ParticleEmitter& e) {
            e.sprite = sprite;
            e.lifeTime = kForever;
        });
        emitter.Emit(stars / 4);
        auto& curve = game.Spawn<SceneCurve>("Curve");
        for (int k = 0; k < 8; ++k)
            curve.MoveAlongPath(&game.CreateObject("Rider"), &curve.transform(), kForever, 0,
                                EaseAnim::EaseInOutSine, nullptr);
    }
    game.RunFrames(2);
    for (auto _ : state) game.RunFrames(1);
    state.SetItemsProcessed(state.iterations() * (coins + stars));
}
BENCHMARK(BM_FrameOfBursts)->Args({100, 200})->Args({400, 800})->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Tarvo

BENCHMARK_MAIN();
