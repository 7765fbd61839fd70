#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/HeadlessGame.h"
#include "platform/system/Random.h"
#include "slot/reels/DrumGeometry.h"
#include "slot/reels/SlotGroupBehavior.h"

namespace Tarvo::test {

// The times (seconds) and angles (degrees) of a spin's three stages.
struct Stages {
    float main = 0.4f, in = 0.1f, out = 0.1f, inAngle = 5, outAngle = 5;
};

// A reel of `tiles` tiles in a headless game whose strip is 0, 1, 2 ... length-1, one symbol per strip
// position, so the symbol a probe reads is the strip position it shows. Probes sit on the rows of the
// window, the top row first.
struct ReelFixture {
    HeadlessGame game{1.0f / 60};
    EngineRandom random;
    std::vector<SlotIcon> icons;
    SlotGroupBehavior* reel = nullptr;

    static Template Tile() {
        return Template::FromJson("TestTile", Json::parse(R"({"name": "Tile", "components": [
            {"type": "SlotSymbol"}, {"type": "SpriteRenderer"},
            {"type": "BoxCollider2D", "fields": {"size": [3.13, 3.13]}}]})"));
    }

    explicit ReelFixture(std::uint64_t seed = 12345) : random(seed) { SetRandom(&random); }
    ~ReelFixture() { SetRandom(nullptr); }

    SlotGroupBehavior& Build(int tiles, int length, int rows, int multiplier = 1,
                             const std::function<void(SlotGroupBehavior&)>& configure = {}) {
        icons.assign(static_cast<size_t>(length), SlotIcon());
        for (int i = 0; i < length; ++i) icons[static_cast<size_t>(i)].name = std::to_string(i);
        auto& r = game.Spawn<SlotGroupBehavior>("Reel", [&](SlotGroupBehavior& g) {
            for (int i = 0; i < length; ++i) g.symbOrder.push_back(i);
            g.spinSpeedMultiplier = multiplier;
            if (configure) configure(g);
            float radius = DrumGeometry::Radius(g.tileSizeY + g.gapY, std::max(tiles, rows + 3));
            float apt = 360.0f / std::max(tiles, rows + 3);
            float start = -(rows - 1) / 2.0f * apt;
            for (int k = rows - 1; k >= 0; --k) {  // top row first
                auto& probe =
                    game.CreateObject("Row " + std::to_string(k), &g.transform()).AddComponent<RayCaster>();
                probe.transform().SetLocalPosition({0, radius * std::sin((start + k * apt) * kDeg2Rad), 0});
                g.rayCasters.emplace_back(&probe);
            }
        });
        reel = &r;
        r.CreateSlotCylinder(icons, tiles, Tile());
        return r;
    }

    // What the window shows, bottom row first (-1 where a probe finds no tile).
    std::vector<int> Window() const {
        std::vector<int> out;
        for (auto it = reel->rayCasters.rbegin(); it != reel->rayCasters.rend(); ++it) {
            SlotSymbol* s = (*it)->GetSymbol();
            out.push_back(s ? s->IconID : -1);
        }
        return out;
    }
    std::vector<int> Expected(int stop) const {
        std::vector<int> out;
        int n = static_cast<int>(reel->symbOrder.size());
        for (int j = 0; j < reel->WindowSize(); ++j)
            out.push_back(reel->symbOrder[static_cast<size_t>((stop + j) % n)]);
        return out;
    }

    // Starts a spin; `done` counts its callbacks.
    void Start(int stop, int& done, Stages s = {}) {
        reel->NextRotateCylinderEase(EaseAnim::EaseInOutSine, EaseAnim::EaseOutSine, EaseAnim::EaseOutBack,
                                     s.main, 0.1f, s.in, s.out, s.inAngle, s.outAngle, stop,
                                     [&done] { ++done; });
    }
    // Frames until the reel rests (or the limit); whether it did.
    bool RunUntilRest(int limit = 2000) {
        for (int i = 0; i < limit; ++i) {
            if (!reel->IsSpinning()) return true;
            game.RunFrames(1);
        }
        return !reel->IsSpinning();
    }
    bool Spin(int stop, Stages s = {}) {
        int done = 0;
        Start(stop, done, s);
        return RunUntilRest() && done == 1;
    }
};

}  // namespace Tarvo::test
