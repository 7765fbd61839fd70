#pragma once
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/HeadlessGame.h"
#include "platform/prefs/MemoryPrefs.h"
#include "player/SlotPlayer.h"
#include "slot/controls/ControlsFixture.h"
#include "slot/ledger/SpinLedger.h"
#include "slot/maths/TestMachine.h"

namespace Tarvo {

// A store that remembers every write (a lone set, or a committed batch) with the store as it stood after
// it: a kill between two writes leaves exactly one of those states.
class JournalPrefs final : public IPrefs {
public:
    struct Write {
        bool batch = false;
        std::set<std::string> keys;
        MemoryPrefs after;
    };
    MemoryPrefs store;
    std::vector<Write> writes;

    int GetInt(std::string_view k, int d) override { return store.GetInt(k, d); }
    float GetFloat(std::string_view k, float d) override { return store.GetFloat(k, d); }
    std::string GetString(std::string_view k, std::string_view d) override { return store.GetString(k, d); }
    void SetInt(std::string_view k, int v) override { store.SetInt(k, v), Lone(k); }
    void SetFloat(std::string_view k, float v) override { store.SetFloat(k, v), Lone(k); }
    void SetString(std::string_view k, std::string_view v) override { store.SetString(k, v), Lone(k); }
    bool HasKey(std::string_view k) override { return store.HasKey(k); }
    void DeleteKey(std::string_view k) override { store.DeleteKey(k), Lone(k); }
    void DeleteAll() override { store.DeleteAll(); }
    bool Commit(const PrefsBatch& batch) override {
        store.Commit(batch);
        Write w{true, {}, store};
        for (const auto& e : batch.entries()) w.keys.insert(e.key);
        writes.push_back(std::move(w));
        return true;
    }

private:
    void Lone(std::string_view k) { writes.push_back({false, {std::string(k)}, store}); }
};

// A store whose n-th commit fails (as a full disk refuses it), and every other one goes through.
class FaultyPrefs final : public IPrefs {
public:
    MemoryPrefs store;
    int commits = 0;  // commits asked for so far
    int failAt = 0;   // 0: none fails

    int GetInt(std::string_view k, int d) override { return store.GetInt(k, d); }
    float GetFloat(std::string_view k, float d) override { return store.GetFloat(k, d); }
    std::string GetString(std::string_view k, std::string_view d) override { return store.GetString(k, d); }
    void SetInt(std::string_view k, int v) override { store.SetInt(k, v); }
    void SetFloat(std::string_view k, float v) override { store.SetFloat(k, v); }
    void SetString(std::string_view k, std::string_view v) override { store.SetString(k, v); }
    bool HasKey(std::string_view k) override { return store.HasKey(k); }
    void DeleteKey(std::string_view k) override { store.DeleteKey(k); }
    void DeleteAll() override { store.DeleteAll(); }
    bool Commit(const PrefsBatch& batch) override {
        failed_ = ++commits == failAt;
        return !failed_ && store.Commit(batch);
    }
    std::string Problem() const override { return failed_ ? "the disk is full" : ""; }

private:
    bool failed_ = false;
};

// The ledger's machine: five reels of three rows over the strip 0..5 on every reel, so stops all k show
// k+1 across the middle row. Three lines (middle, top, bottom); five 1s pay 10, five 3s give 2 free spins;
// five 1s anywhere in the window win the mini jackpot.
inline Machine LedgerMachine() {
    Machine m = Testing::SmallMachine(5, 3, 6);
    m.name = "ledger";
    m.payTable = {PayLine({1, 1, 1, 1, 1}, 10, 0), PayLine({3, 3, 3, 3, 3}, 0, 2)};
    m.payLines = {{1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {2, 2, 2, 2, 2}};
    m.useMiniJacPot = true;
    m.miniJackPotCount = 5;
    m.jp_symbol_id = 1;
    m.Validate();
    m.CreateFullPaytable();
    return m;
}

// One run of the game on a store: an account and a panel that save, three lines, and the ledger bound to
// the machine. The spin cycle is played by hand, in its order.
struct LedgerRun {
    HeadlessGame game;
    SlotPlayer* player = nullptr;
    SlotControls* controls = nullptr;
    SpinLedger* ledger = nullptr;
    std::vector<std::vector<int>> shown;  // the stops a recovery showed
    int showFrames = 0;                   // frames the reels take to show them
    std::vector<bool> inputs;             // what the ledger set the input activity to
    std::string name;                     // the machine's name in the store's keys

    explicit LedgerRun(const WinEvaluator& eval, int showFramesCount = 0) : showFrames(showFramesCount) {
        name = SceneManager::GetActiveScene().name();
        game.world().BeginBatch();
        player = &game.CreateObject("Player").AddComponent<SlotPlayer>();
        player->saveData = true;
        auto* machine = &game.CreateObject("Machine").AddComponent<FakeMachine>();
        controls = &game.CreateObject("Panel").AddComponent<SlotControls>();
        controls->saveData = true;
        auto* lines = &game.CreateObject("Lines").AddComponent<LinesController>();
        for (int i = 1; i <= 3; ++i) lines->CreateLine({}, i);
        lines->controls = controls;
        lines->slot = machine;
        controls->linesController = lines;
        controls->slot = machine;
        ledger = &game.CreateObject("Ledger").AddComponent<SpinLedger>();
        ledger->controls = controls;
        game.world().EndBatch();
        SpinLedger::Machine m;
        m.eval = &eval;
        m.showStops = [this](const std::vector<int>& stops, std::function<void()> done) {
            shown.push_back(stops);
            ShowLater(std::move(done), showFrames);
        };
        m.setInputActivity = [this](bool a) { inputs.push_back(a); };
        ledger->Bind(m);
        game.RunUntil([this] { return ledger->Ready(); }, 5);
    }

    // Plays one spin through the ledger's hooks as the spin cycle does: stake, bet (or free spin), rotate,
    // the jackpots grow, the jackpot, coins, free spins and progress are paid, settle. `payment` runs
    // between the rotation and the settlement instead of the payment when given.
    bool Spin(std::vector<int> stops, const std::function<void()>& payment = {}) {
        ledger->Stake();
        const bool free = controls->FreeSpins() > 0;
        const std::int64_t bet = free ? 0 : controls->TotalBet();
        if (!(free ? controls->ApllyFreeSpin() : controls->ApplyBet())) {
            game.RunFrames(1);
            return false;
        }
        SpinTicket ticket;
        ticket.stops = std::move(stops);
        ticket.lineBet = controls->LineBet();
        ticket.lines = controls->SelectedLinesCount();
        ticket.bet = bet;
        ticket.freeSpin = free;
        ticket.freeSpinsLeft = controls->FreeSpins();
        ledger->Rotate(ticket);
        if (!ledger->Open()) {  // refused: its bet could not be stored
            game.RunFrames(1);
            return false;
        }
        if (payment) {
            payment();
        } else {
            const SpinOutcome pay = ledger->Open()->pay;
            controls->AddMiniJackPot(1);
            if (pay.jackPotCoins > 0) {
                player->AddCoins(controls->MiniJackPot());
                controls->SetJackPotCount(0, JackPotType::Mini);
            }
            player->AddCoins(pay.coins);
            controls->AddFreeSpins(pay.freeSpins);
            player->AddLevelProgress(pay.levelProgress);
            ledger->Settle();
        }
        game.RunFrames(1);
        return true;
    }

private:
    void ShowLater(std::function<void()> done, int frames) {
        if (frames <= 0) return done();
        struct Later : Component {
            std::function<void()> done;
            int frames = 0;
            void Update() override {
                if (--frames > 0) return;
                done();
                Destroy(&gameObject());
            }
        };
        auto& later = game.CreateObject("Show").AddComponent<Later>();
        later.done = std::move(done);
        later.frames = frames;
    }
};

}  // namespace Tarvo
