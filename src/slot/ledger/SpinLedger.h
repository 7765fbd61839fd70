#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Core.h"
#include "platform/prefs/PrefsBatch.h"
#include "player/CreditBook.h"
#include "slot/ledger/LedgerTotals.h"
#include "slot/ledger/SpinRecord.h"
#include "slot/ledger/SpinRound.h"
#include "slot/spin/SpinTicket.h"

namespace Tarvo {

class SlotController;
class SlotControls;
class SlotPlayer;
class PayoutForecast;
class WinEvaluator;
struct SpinPayout;

// A machine's spins as money transactions nobody can lose. The bet and the pending spin are committed
// together before the reels turn; what the spin pays (coins, jackpot and its reset, free spins, level
// progress) and its "settled" mark together once it is paid. In between, the account's and the panel's
// saves wait in the spin's batch, so a kill at any instant leaves either the spin pending with its bet
// taken, or the spin paid. A spin found pending at the machine's next start is shown at its stops and paid
// before input returns. Free spins still to play are kept too, with the lines and bet they were won at.
// The last rounds of each machine stay for its history window.
//
// The spin cycle drives it: Stake() before it takes the bet (or the free spin), Rotate() as the reels are
// about to turn, Settle() once the spin's last payment is made. Between spins the account's saves go out
// at once as before, each with the coins it moved booked as a credit of no spin (a level-up reward, a
// prize), so the balance always equals what the machine's spins took and paid plus those credits.
class SpinLedger : public Component, private CreditBook {
public:
    static constexpr int HistoryLength = 10;
    // Free spins kept across a restart are at most this many; a stored count beyond is damage.
    static constexpr int MaxKeptFreeSpins = 10000;

    Ref<SlotControls> controls;
    float recoveredMessageTime = 2.5f;  // seconds the "last spin paid" message shows
    float retrySeconds = 1;             // after a write the store refused, the next try between spins

    static void Fields(FieldList<SpinLedger>& f);

    // What the ledger needs of the machine it keeps.
    struct Machine {
        const WinEvaluator* eval = nullptr;  // the machine's maths; must outlive the ledger's use of it
        float loseSpinLevelProgress = 0.5f;
        float winSpinLevelProgress = 2;
        // Shows the reels resting at the stops, then calls back (a pending spin found at the start).
        std::function<void(const std::vector<int>& stops, std::function<void()> done)> showStops;
        std::function<void(bool)> setInputActivity;
    };
    void Bind(Machine machine);

    // --- the spin cycle's hooks
    void Stake();
    void Rotate(const SpinTicket& spin);
    // `paid`: what the spin cycle paid, checked against what the stops pay.
    void Settle(const SpinPayout* paid = nullptr);

    // True from the start until a spin found pending has been paid (and free spins restored).
    bool Recovering() const { return !ready_; }
    bool Ready() const { return ready_; }
    // The spin between Rotate and Settle, if any.
    const SpinRecord* Open() const { return open_ ? &record_ : nullptr; }

    Event<> StakedEvent;                     // the account's saves held; the bet is about to be taken
    Event<const SpinRecord&> RotatedEvent;   // committed pending, the reels about to turn
    Event<const SpinRecord&> SettledEvent;   // committed settled (live or recovered)
    Event<const std::string&> RefusedEvent;  // a spin's bet could not be stored: the spin did not happen

    // Why the last commit failed ("the disk is full"); empty once one has gone through.
    const std::string& Problem() const { return problem_; }
    // A settled spin whose payment the store has not taken yet.
    bool Unsettled() const { return unsettled_; }

    // --- the store, by machine (its scene's name)
    static std::string SpinKey(const std::string& machine) { return machine + "_tv_slot_spin"; }
    static std::string FreeSpinsKey(const std::string& machine) { return machine + "_tv_slot_freespins"; }
    static std::string HistoryKey(const std::string& machine) { return machine + "_tv_slot_history"; }
    static std::string TotalsKey(const std::string& machine) { return machine + "_tv_slot_ledger"; }

    // The machine's last rounds, the newest first (at most HistoryLength).
    static std::vector<SpinRound> History(const std::string& machine);
    static LedgerTotals Totals(const std::string& machine);
    static std::optional<SpinRecord> LastSpin(const std::string& machine);

    std::string MachineName() const;

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    Routine Recover();
    // Binds to the machine's slot controller (on the same object) and follows its spins.
    void Join(SlotController& slot);
    void HoldSaves();
    void ReleaseSaves();
    // The account's values as they stand, so a transaction holds them whatever was held.
    void AddSnapshot(PrefsBatch& batch) const;
    PrefsBatch HeldBatch() const;
    // Commits the batch with the account's values; on success the totals and the balance are stored.
    bool Store(PrefsBatch& batch, const LedgerTotals& totals, const char* what, std::int64_t number);
    // Between spins: what the account and the panel saved goes out at once, with the coins it moved.
    void CommitOutside();
    // The coins moved since the last commit beyond `expected`: credits of no spin.
    std::int64_t Moved(std::int64_t expected) const;
    std::string StoreRefusal() const;
    void Refuse(const SpinTicket& spin, const std::string& why);
    void Pay(const SpinOutcome& pay, std::int64_t coinsAlreadyPaid);
    bool CommitSettled();
    void CheckPaid() const;
    void RestoreFreeSpins();
    void CheckStoredRecords(const std::string& name);
    // A credit through the account (a purchase, a reward) lands with the machine's totals.
    void BookCredit(PrefsBatch& batch, int coins, const std::string& what) override;
    void CreditBooked(int coins, const std::string& what) override;
    // The bonus games the stops of `payout`'s last spin start, as the scene binds their events.
    std::vector<std::string> BonusGames(const PayoutForecast& payout) const;
    void OfferOwedGames();
    // The record as it stands with one owed game of kind `what` taken off; false when none is owed.
    bool Without(const std::string& what, SpinRecord& out) const;

    Machine machine_;
    bool bound_ = false;
    bool ready_ = false;
    bool staked_ = false;
    bool open_ = false;
    bool unsettled_ = false;
    bool settleRecovered_ = false;  // the spin being settled was found pending at the start
    std::string problem_;
    float retryAt_ = 0;
    std::shared_ptr<PrefsBatch> held_;
    std::vector<Subscription> subs_;
    std::unique_ptr<WinEvaluator> eval_;
    Ref<SlotController> slot_;
    SpinRecord record_;
    LedgerTotals totals_;              // as stored
    std::int64_t committedCoins_ = 0;  // the balance as the ledger last committed it
    int levelAtRotate_ = 0;
    float progressAtRotate_ = 0;
};

}  // namespace Tarvo
