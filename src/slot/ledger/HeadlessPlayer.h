#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Core.h"
#include "screens/PopUpsController.h"
#include "slot/ledger/SpinRecord.h"

namespace Tarvo {

class GuiController;
class SlotPlayer;
class SpinLedger;

// A player for tests and designers: on a machine scene it plays spins on auto through the real spin cycle
// (free spins as they come), answers every window yes as it opens, and counts what the spins took and paid
// from the ledger's records. Coins that move while a spin takes its bet or is paid are the spin's; every
// other change is a reward (a level-up reward, a bonus prize). So
//     coins_end = coins_start - bet_total + won_total + jackpot_total + rewards_total
// holds exactly when every bet taken and every credit paid is what the records say.
class HeadlessPlayer : public Component {
public:
    int spins = 100;                // spins to play, paid and free together
    int lines = 0, lineBet = 0;     // the bet to play (0: the panel's own), clamped as the panel clamps
    int coins = 0;                  // > 0: the balance to start from (a long run at a high bet)
    float stuckWindowSeconds = 20;  // a window nobody can answer is closed after this long

    bool Done() const { return done_; }
    int SpinsPlayed() const { return played_; }
    // Every spin it saw settled, in order, when it keeps them.
    const std::vector<SpinRecord>& Settled() const { return settled_; }
    bool keepSettled = false;
    // The totals as one JSON line (no line break).
    std::string ResultLine() const;

    struct Run {
        std::string scene;
        int spins = 100;
        std::optional<std::uint64_t> seed;
        int lines = 0, lineBet = 0;        // 0: the panel's own
        int coins = 0;                     // > 0: the balance to start from
        float frameSeconds = 1.0f / 3.0f;  // the frame step (the engine takes at most a third of a second)
        float timeScale = 8;               // game seconds per second of step: the cycle works alike at any
        std::int64_t maxFrames = 0;        // 0: enough for the spins
        std::function<void(const SpinRecord&)> settled;  // told of every spin settled, as it is
        bool keepSettled = false;                        // keep them all for the result
    };
    static constexpr int NotAMachine = 2;
    struct Result {
        int code = 0;  // 0: every spin played; 1: the scene did not load; 2: it is no machine; 3: the coins
                       // ran out first; 4: stuck
        std::string line;                 // the totals (ResultLine)
        std::vector<SpinRecord> settled;  // every spin settled, in order (with keepSettled)
    };
    // A whole headless game: the scene loaded, the spins played, nothing drawn.
    static Result Play(const Run& run);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Routine Drive();
    void AnswerWindows();
    void Finish(const char* why);
    void TakeEnd();
    bool Idle() const;

    Ref<SpinLedger> ledger_;
    std::vector<Subscription> subs_;
    std::vector<Ref<GuiController>> guis_;
    std::vector<SpinRecord> settled_;
    std::vector<std::pair<Ref<PopUpsController>, float>> windowSeen_;  // open windows, when first seen
    bool done_ = false;
    int played_ = 0;
    bool staked_ = false;
    std::string machine_, why_;
    std::optional<std::uint64_t> seed_;
    std::function<void(const SpinRecord&)> onSettled_;
    std::int64_t coinsStart_ = 0, coinsEnd_ = 0, lastCoins_ = 0;
    std::int64_t bet_ = 0, won_ = 0, jackpot_ = 0, rewards_ = 0, jackpots_ = 0;
    std::int64_t paidSpins_ = 0, freeSpins_ = 0;
    int levelStart_ = 0, levelEnd_ = 0;
    int linesPlayed_ = 0, lineBetPlayed_ = 0;
    std::int64_t potsStart_ = 0, potsEnd_ = 0;  // the three jackpots' amounts together
    float gameSeconds_ = 0;

    friend struct HeadlessPlayerAccess;
};

}  // namespace Tarvo
