#include "player/SlotPlayer.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "platform/engine/Singleton.h"
#include "platform/prefs/IPrefs.h"
#include "platform/prefs/PrefsDamage.h"
#include "platform/system/Format.h"
#include "platform/system/Log.h"
#include "screens/LobbyMenuController.h"
#include "screens/SlotGuiController.h"

namespace Tarvo {

TARVO_COMPONENT(SlotPlayer);

namespace {
// Coin and level sums saturate at the int range rather than wrap.
int Saturate(std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX)); }
int Add(int a, int b) { return Saturate(static_cast<std::int64_t>(a) + b); }
}  // namespace

void SlotPlayer::Fields(FieldList<SlotPlayer>& f) {
    f("defCoinsCount", &SlotPlayer::defCoinsCount)("defFBCoinsCount", &SlotPlayer::defFBCoinsCount)(
        "useLevelUpReward", &SlotPlayer::useLevelUpReward)("levelUpReward", &SlotPlayer::levelUpReward)(
        "useBigWinCongratulation", &SlotPlayer::useBigWinCongratulation)("minWin", &SlotPlayer::minWin)(
        "saveData", &SlotPlayer::saveData)("saveCoinsKey", &SlotPlayer::saveCoinsKey)(
        "saveFbCoinsKey", &SlotPlayer::saveFbCoinsKey)("saveLevelKey", &SlotPlayer::saveLevelKey)(
        "saveLevelProgressKey", &SlotPlayer::saveLevelProgressKey)("saveLevelRewardKey",
                                                                   &SlotPlayer::saveLevelRewardKey);
}

SlotPlayer* SlotPlayer::Instance() { return Singleton<SlotPlayer>::Instance(); }

// The account is the Instance from here on, so it holds the stored values from here on too: a change made
// before its first frame then counts on top of the stored balance instead of replacing it.
void SlotPlayer::Awake() {
    if (!Singleton<SlotPlayer>::Claim(*this)) return;
    LoadData();
    resetRequested_ = LobbyMenuController::ResetPlayerEvent().Subscribe([this] { SetDefaultData(); });
}

void SlotPlayer::OnDestroy() { Singleton<SlotPlayer>::Release(*this); }

void SlotPlayer::OnValidate() {
    defCoinsCount = std::max(0, defCoinsCount);
    defFBCoinsCount = std::max(0, defFBCoinsCount);
    levelUpReward = std::max(0, levelUpReward);
}

// Listeners subscribe on their own first frames, so the load is announced on the account's.
void SlotPlayer::Start() {
    if (Instance() != this) return;  // a later copy, going away
    LoadCoinsEvent.Raise(coins_);
    LoadLevelEvent.Raise(level_);
    LoadLevelProgressEvent.Raise(levelProgress_);
}

// A stored count, `absent` when there is none; one that does not read or is below 0 is said, not hidden.
int SlotPlayer::LoadCount(const std::string& key, int absent, const std::string& absentText) const {
    auto& prefs = Prefs();
    if (std::string bad = prefs.Damaged(key); !bad.empty()) {
        PrefsDamage::Report(key, bad, absentText);
        return absent;
    }
    const int v = prefs.GetInt(key, absent);
    if (v >= 0) return v;
    PrefsDamage::Report(key, "a negative number (" + std::to_string(v) + ")", "0");
    return 0;
}

void SlotPlayer::LoadData() {
    OnValidate();
    if (!saveData) {
        SetCoinsCount(defCoinsCount, false);
        SetLevel(0, false);
        SetLevelProgress(0, false);
        return;
    }
    SetCoinsCount(LoadCount(saveCoinsKey, defCoinsCount, Format::Coins(defCoinsCount) + " coins"), false);
    SetLevel(LoadCount(saveLevelKey, 0, "level 0"), false);
    auto& prefs = Prefs();
    float progress = prefs.GetFloat(saveLevelProgressKey, 0.0f);
    if (std::string bad = prefs.Damaged(saveLevelProgressKey); !bad.empty()) {
        PrefsDamage::Report(saveLevelProgressKey, bad, "0");
        progress = 0;
    } else if (!(progress >= 0.0f && progress < 100.0f)) {
        // Past 100 it would turn into levels (a billion makes ten million of them).
        PrefsDamage::Report(saveLevelProgressKey,
                            "a progress of " + std::to_string(progress) + " (0 to 100 belongs)", "0");
        progress = 0;
    }
    SetLevelProgress(progress, false);
    rewardDue_ = LoadCount(saveLevelRewardKey, 0, "no reward due");
}

void SlotPlayer::AddCoins(int count) { SetCoinsCount(Add(coins_, count)); }

void SlotPlayer::SetCoinsCount(int count, bool raiseEvent) {
    const int value = std::max(0, count);
    const int old = coins_;
    coins_ = value;
    if (value == old) return;
    if (saveData) saves.SetInt(saveCoinsKey, value);
    if (raiseEvent) ChangeCoinsEvent.Raise(coins_);
}

CreditResult SlotPlayer::Credit(int coins, const PrefsBatch& with, const std::string& onceKey,
                                const std::string& what) {
    coins = std::max(0, coins);
    if (std::int64_t{coins_} + coins > INT_MAX) return {CreditResult::TooLarge, coins_};
    if (!saveData) {
        SetCoinsCount(coins_ + coins);
        return {CreditResult::Credited, coins_};
    }
    PrefsCredit credit;
    credit.coinsKey = saveCoinsKey;
    credit.coins = coins;
    credit.absent = defCoinsCount;
    credit.onceKey = onceKey;
    credit.with = with;
    if (creditBook) creditBook->BookCredit(credit.with, coins, what);
    const CreditResult r = Prefs().Credit(credit);
    if (r.status != CreditResult::Credited) return r;
    if (creditBook) creditBook->CreditBooked(coins, what);
    // The store holds the credit already: only what is shown and announced moves now.
    const int old = coins_;
    coins_ += coins;
    if (coins_ != old) ChangeCoinsEvent.Raise(coins_);
    return r;
}

CreditResult SlotPlayer::AddFbCoins() {
    auto& prefs = Prefs();
    const bool marked = prefs.HasKey(saveFbCoinsKey);
    if (marked && prefs.GetInt(saveFbCoinsKey) != 0) return {CreditResult::AlreadyCredited, coins_};
    CreditResult r;
    if (!saveData) {
        // Only the once-per-device flag is kept here.
        if (std::int64_t{coins_} + defFBCoinsCount > INT_MAX) {
            r = {CreditResult::TooLarge, coins_};
        } else {
            prefs.SetInt(saveFbCoinsKey, 1);
            SetCoinsCount(coins_ + defFBCoinsCount);
            r = {CreditResult::Credited, coins_};
        }
    } else {
        // The flag and the coins in one transaction: neither is paid twice nor lost in between.
        PrefsBatch with;
        with.SetInt(saveFbCoinsKey, 1);
        r = Credit(defFBCoinsCount, with, marked ? "" : saveFbCoinsKey);
    }
    if (r.status == CreditResult::TooLarge || r.status == CreditResult::Failed)
        SayNotCredited(defFBCoinsCount, "Facebook bonus", r);
    return r;
}

std::string SlotPlayer::CreditRefusal(const CreditResult& r) {
    if (r.status == CreditResult::TooLarge) return "a balance holds at most 2 147 483 647 coins";
    const std::string problem = Prefs().Problem();
    return problem.empty() ? "it could not be stored" : problem;
}

void SlotPlayer::SayNotCredited(int coins, const std::string& what, const CreditResult& r) {
    const std::string why = CreditRefusal(r);
    Log::Write("account: " + what + " of " + std::to_string(coins) + " coins not added: " + why);
    if (GuiController* gui = SlotGuiController::Instance())
        gui->ShowMessageWithCloseButton(
            "Sorry.",
            "Your " + what + " of " + Format::Coins(coins) + " coins could not be added: " + why + ".",
            [] {});
}

void SlotPlayer::AddWinCoins(int count) { SetWinCoinsCount(Add(winCoins_, count)); }

void SlotPlayer::SetWinCoinsCount(int count) {
    const int value = std::max(0, count);
    const int old = winCoins_;
    winCoins_ = value;
    if (value != old) ChangeWinCoinsEvent.Raise(value);
}

void SlotPlayer::TakeWin() {
    SetCoinsCount(Add(coins_, winCoins_));
    SetWinCoinsCount(0);
}

void SlotPlayer::AddLevel(int count) { SetLevel(Add(level_, count)); }

void SlotPlayer::SetLevel(int count, bool raiseEvent) {
    const int value = std::max(0, count);
    const int old = level_;
    level_ = value;
    if (value == old) return;
    if (saveData) saves.SetInt(saveLevelKey, value);
    if (raiseEvent) {
        const int reward =
            Saturate(std::max<std::int64_t>(0, static_cast<std::int64_t>(levelUpReward) * (value - old)));
        // Due from here on, in the same save as the level (a spin's payment holds both).
        if (useLevelUpReward && reward > 0) SetRewardDue(Add(rewardDue_, reward));
        ChangeLevelEvent.Raise(level_, reward, useLevelUpReward);
    }
}

void SlotPlayer::AddLevelProgress(float count) { SetLevelProgress(levelProgress_ + count); }

void SlotPlayer::SetLevelProgress(float count, bool raiseEvent) {
    float p = std::max(0.0f, count);  // also turns NaN into 0
    if (p >= 100.0f) {
        // Whole hundreds become levels; what lies above the last one is dropped, not carried over.
        const auto whole = static_cast<std::int64_t>(std::min(p, 2147483647.0f));
        SetLevel(Add(level_, static_cast<int>(whole / 100)), true);
        p = 0;
    }
    const float old = levelProgress_;
    levelProgress_ = p;
    if (p == old) return;
    if (saveData) saves.SetFloat(saveLevelProgressKey, p);
    if (raiseEvent) ChangeLevelProgressEvent.Raise(levelProgress_);
}

void SlotPlayer::SetRewardDue(int due) {
    rewardDue_ = std::max(0, due);
    if (saveData) saves.SetInt(saveLevelRewardKey, rewardDue_);
}

CreditResult SlotPlayer::PayLevelReward(int reward) {
    reward = std::clamp(reward, 0, rewardDue_);
    const int rest = rewardDue_ - reward;
    PrefsBatch with;
    if (saveData) with.SetInt(saveLevelRewardKey, rest);
    const CreditResult r = Credit(reward, with);
    if (r.status == CreditResult::Credited) SetRewardDue(rest);
    return r;
}

void SlotPlayer::DeclineLevelReward(int reward) {
    SetRewardDue(rewardDue_ - std::clamp(reward, 0, rewardDue_));
}

void SlotPlayer::SetDefaultData() {
    SetCoinsCount(defCoinsCount);
    Prefs().SetInt(saveFbCoinsKey, 0);
    SetLevel(0);
    SetLevelProgress(0);
}

}  // namespace Tarvo
