#pragma once
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Fields.h"
#include "platform/prefs/PrefsCredit.h"
#include "platform/prefs/PrefsSink.h"
#include "player/CreditBook.h"

namespace Tarvo {

// The one local account: coins, the current spin's win, level and level progress. Every change is
// written through to the preference store at once (when saveData is on) and announced by its event.
// Sums that would pass the int range stop at 2 147 483 647 instead of wrapping negative.
class SlotPlayer : public Component {
public:
    int defCoinsCount = 100000;
    int defFBCoinsCount = 100;
    bool useLevelUpReward = true;
    int levelUpReward = 3000;
    bool useBigWinCongratulation = true;
    int minWin = 5000;
    bool saveData = false;
    std::string saveCoinsKey = "tv_slot_coins";
    std::string saveFbCoinsKey = "tv_slot_fbcoins";
    std::string saveLevelKey = "tv_slot_level";
    std::string saveLevelProgressKey = "tv_slot_level_progress";
    std::string saveLevelRewardKey = "tv_slot_level_reward_due";

    static void Fields(FieldList<SlotPlayer>& f);

    // Where the coins, level and progress are written. A holder (the spin ledger) may take them for a
    // while, so a spin's bet or payment lands together with its own record.
    PrefsSink saves;
    // Told of every credit (the spin ledger, while a machine is open).
    CreditBook* creditBook = nullptr;

    static SlotPlayer* Instance();

    int Coins() const { return coins_; }
    int WinCoins() const { return winCoins_; }
    int Level() const { return level_; }
    // Level-up rewards offered and not answered yet: kept with the level that earned them, so a game
    // killed with the congratulation open offers them again at its next start.
    int LevelRewardDue() const { return rewardDue_; }
    // The player said yes: `reward` is credited and no longer due, in one transaction.
    CreditResult PayLevelReward(int reward);
    // The window went without a yes: nothing is paid, nothing stays due.
    void DeclineLevelReward(int reward);
    float LevelProgress() const { return levelProgress_; }
    bool SaveData() const { return saveData; }
    int MinWin() const { return minWin; }
    bool UseBigWinCongratulation() const { return useBigWinCongratulation; }

    Event<int> ChangeCoinsEvent;
    Event<int> LoadCoinsEvent;
    Event<float> ChangeLevelProgressEvent;
    Event<float> LoadLevelProgressEvent;
    Event<int, int, bool> ChangeLevelEvent;  // new level, reward, use reward
    Event<int> LoadLevelEvent;
    Event<int> ChangeWinCoinsEvent;

    void AddCoins(int count);
    // Credits coins that must not be lost (a purchase, a wallet payment, a reward): the stored balance is
    // read, raised and written back in one transaction with `with` (see PrefsCredit.h), so nothing written
    // meanwhile is overwritten; only then does the balance here move. `onceKey`, when given, must be absent
    // (a receipt's mark). Without saveData the coins are added here only and `with` is not written.
    // `what` names the bonus game whose prize this is ("chest", "wheel"), so the machine's ledger marks it
    // paid in the same transaction.
    CreditResult Credit(int coins, const PrefsBatch& with = {}, const std::string& onceKey = "",
                        const std::string& what = "");
    void SetCoinsCount(int count) { SetCoinsCount(count, true); }
    // The Facebook bonus, once per device: credited with its flag, or refused and said (SayNotCredited).
    CreditResult AddFbCoins();
    // Why a credit did not go through, in the player's words.
    static std::string CreditRefusal(const CreditResult& r);
    // Says in the log and on screen (when the scene has windows) that `coins` coins of `what` were not added.
    static void SayNotCredited(int coins, const std::string& what, const CreditResult& r);
    void AddWinCoins(int count);
    void SetWinCoinsCount(int count);
    void TakeWin();
    void AddLevel(int count);
    void SetLevel(int count) { SetLevel(count, true); }
    void AddLevelProgress(float count);
    void SetLevelProgress(float count) { SetLevelProgress(count, true); }
    void SetDefaultData();
    bool HasMoneyForBet(int totalBet) const { return totalBet <= coins_; }

    void Awake() override;
    void Start() override;
    void OnValidate() override;
    void OnDestroy() override;

private:
    void SetCoinsCount(int count, bool raiseEvent);
    void SetLevel(int count, bool raiseEvent);
    void SetLevelProgress(float count, bool raiseEvent);
    void LoadData();
    int LoadCount(const std::string& key, int absent, const std::string& absentText) const;

    int coins_ = 0;
    int winCoins_ = 0;
    int level_ = 0;
    float levelProgress_ = 0;
    int rewardDue_ = 0;
    void SetRewardDue(int due);
    Subscription resetRequested_;  // the lobby's reset button
};

}  // namespace Tarvo
