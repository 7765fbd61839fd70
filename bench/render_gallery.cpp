// One software-rendered frame of the check scene with 500 extra sprites over it: what a headless run and
// the screenshot tests pay per frame, and a floor for phones without a GPU renderer.
#include <benchmark/benchmark.h>

#include "platform/engine/HeadlessGame.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/SdlBackend.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/system/Log.h"

using namespace Tarvo;

static void BM_GalleryFrame500Sprites(benchmark::State& state) {
    Log::SetStderr(false);
    HeadlessGame game(1.0f / 35);
    auto backend = SdlBackend::Create({.render = {.headless = true}, .audio = false});
    if (!backend || !SceneManager::LoadSceneNow("gallery").empty()) {
        state.SkipWithError("no offscreen screen or no gallery scene");
        return;
    }
    game.engine().SetBackend(backend.get());
    const char* names[] = {"cherries", "bell", "seven",   "bar",     "diamond",
                           "star",     "wild", "scatter", "jackpot", "coin"};
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto& sr = game.Spawn<SpriteRenderer>("Sprite " + std::to_string(i));
        sr.sprite = Sprite::Find(names[i % 10]);
        sr.sortingOrder = i % 7;
        sr.transform().SetPosition({-8.0f + (i % 25) * 0.66f, -4.0f + (i / 25) * 0.42f, 0});
        sr.transform().SetLocalScale({0.35f, 0.35f, 1});
    }
    game.RunFrames(2);
    for (auto _ : state) {
        game.engine().Step();  // update, then the backend draws and presents
    }
    state.SetItemsProcessed(state.iterations());
    game.engine().SetBackend(nullptr);
}
BENCHMARK(BM_GalleryFrame500Sprites)->Arg(0)->Arg(500)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
