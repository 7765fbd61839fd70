#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/World.h"
#include "platform/prefs/MemoryPrefs.h"
#include "player/SlotPlayer.h"
#include "slot/ledger/HeadlessPlayer.h"
#include "slot/spin/SlotController.h"

namespace Tarvo {
namespace {

// How long each spin of an auto series stood still after its reels stopped, in game seconds at the
// game's own frame rate, and what it paid.
struct SeriesTimes {
    std::vector<float> waits;  // reels stopped -> the next spin's start
    std::vector<bool> small;   // the win was below the big-win size
    float secondsPerSpin = 0;
    int code = -1;
};

SeriesTimes PlaySeries(const std::string& scene, int spins, std::uint64_t seed) {
    MemoryPrefs store;
    SetPrefs(&store);
    SeriesTimes t;
    std::vector<Subscription> subs;
    float stopped = -1;
    bool lastSmall = true;
    HeadlessPlayer::Run run;
    run.scene = scene;
    run.spins = spins;
    run.seed = seed;
    run.frameSeconds = 1.0f / 35;
    run.timeScale = 1;
    run.settled = [&](const SpinRecord& r) {
        const SlotPlayer* player = SlotPlayer::Instance();
        lastSmall = player && r.pay.Credit() < player->MinWin();
        if (!subs.empty()) return;
        SlotController* slot = World::Current().FindObjectOfType<SlotController>();
        subs.push_back(slot->EndSpinEvent.Subscribe([&] { stopped = Time::time(); }));
        subs.push_back(slot->StartSpinEvent.Subscribe([&] {
            if (stopped < 0) return;
            t.waits.push_back(Time::time() - stopped);
            t.small.push_back(lastSmall);
        }));
        stopped = Time::time();  // the first spin's reels stopped just now
    };
    const HeadlessPlayer::Result r = HeadlessPlayer::Play(run);
    subs.clear();
    SetPrefs(nullptr);
    t.code = r.code;
    const auto at = r.line.find("\"game_seconds\":");
    if (at != std::string::npos) t.secondsPerSpin = std::stof(r.line.substr(at + 15)) / spins;
    return t;
}

// An auto series on the all-ways machine never stands still more than 3 s after its reels stop for a win
// below the big-win size (its show goes on while the next spin turns), and a spin takes no more time on
// average than one of the three-reel classic.
TEST(WinShowWait, AutoSpinsOnCosmicWaysWaitAtMostThreeSecondsForASmallWin) {
    const SeriesTimes cosmic = PlaySeries("cosmic_ways", 200, 11);
    ASSERT_EQ(cosmic.code, 0);
    ASSERT_GT(cosmic.waits.size(), 150u);
    float longest = 0;
    for (std::size_t i = 0; i < cosmic.waits.size(); ++i)
        if (cosmic.small[i]) longest = std::max(longest, cosmic.waits[i]);
    EXPECT_LE(longest, 3.0f);

    const SeriesTimes lucky = PlaySeries("lucky_sevens", 200, 11);
    ASSERT_EQ(lucky.code, 0);
    EXPECT_LE(cosmic.secondsPerSpin, lucky.secondsPerSpin);
    RecordProperty("seconds_a_spin", "cosmic_ways " + std::to_string(cosmic.secondsPerSpin) +
                                         ", lucky_sevens " + std::to_string(lucky.secondsPerSpin) +
                                         "; longest wait for a small win " + std::to_string(longest));
}

}  // namespace
}  // namespace Tarvo
