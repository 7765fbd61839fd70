/*
 * Plays a slot scene without a person and adds up where the coins went. Play sets up the random
 * source, engine and scene, adds the component and steps frames. Drive then waits for the machine,
 * sets the bet and keeps auto mode going, while Update answers windows. The ledger's staked,
 * rotated and settled events split each balance change into spin money or reward, with lastCoins_
 * as the last balance accounted for. Finish closes the count, and Play takes the end figures again
 * once the last bonuses are over.
 */
#include "slot/ledger/HeadlessPlayer.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <random>

#include "chest/ChestBehavior.h"
#include "chest/ChestMiniGamePU.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/system/Log.h"
#include "platform/system/Random.h"
#include "platform/ui/Button.h"
#include "player/SlotPlayer.h"
#include "screens/GuiController.h"
#include "screens/WarningMessController.h"
#include "slot/controls/SlotControls.h"
#include "slot/events/SlotEvents.h"
#include "slot/ledger/SpinLedger.h"
#include "slot/spin/SlotController.h"

namespace Tarvo {

void HeadlessPlayer::Start() { StartRoutine(Drive()); }

// The handlers capture this, so they must not outlive the component.
void HeadlessPlayer::OnDestroy() { subs_.clear(); }

Routine HeadlessPlayer::Drive() {
    machine_ = SceneManager::GetActiveScene().name();
    SpinLedger* ledger = nullptr;
    for (;;) {
        // Looked up again on each frame until the ledger, its controls and the player are all
        // there; nothing below checks for them again.
        ledger = World::Current().FindObjectOfType<SpinLedger>();
        if (ledger && ledger->Ready() && ledger->controls && ledger->controls->Ready() &&
            SlotPlayer::Instance())
            break;
        co_await WaitFrame();
    }
    ledger_ = ledger;
    SlotPlayer& player = *SlotPlayer::Instance();
    SlotControls& controls = *ledger->controls;
    if (lines > 0) controls.SetSelectedLinesCount(lines, false);
    if (lineBet > 0) controls.SetLineBet(lineBet);
    // Read back from the panel, which may have changed what was asked; ResultLine compares the
    // two.
    linesPlayed_ = controls.SelectedLinesCount();
    lineBetPlayed_ = controls.LineBet();
    // Set before coinsStart_ is read, so the granted balance does not count as a reward.
    if (coins > 0) player.SetCoinsCount(coins);
    // The first amount is widened so that the whole sum is made in 64 bits.
    potsStart_ = std::int64_t{controls.MiniJackPot()} + controls.MaxiJackPot() + controls.MegaJackPot();
    coinsStart_ = lastCoins_ = player.Coins();
    levelStart_ = player.Level();

    // Coins that move between these points belong to a spin; the rest are rewards.
    subs_.push_back(ledger->StakedEvent.Subscribe([this] {
        // The bet is still in the balance here, so any change since the last settled spin is a
        // reward. From 1000, a reward of 200 gives 1200 and rewards_ grows by 200; a bet of 50 and
        // a win of 100 then move only lastCoins_, to 1150 and 1250.
        const std::int64_t now = SlotPlayer::Instance()->Coins();
        rewards_ += now - lastCoins_;
        lastCoins_ = now;
        staked_ = true;
    }));
    subs_.push_back(ledger->RotatedEvent.Subscribe([this](const SpinRecord& r) {
        const std::int64_t now = SlotPlayer::Instance()->Coins();
        // For example, 1000 before and 970 now with a bet of 50 means a reward of 20.
        if (!staked_) rewards_ += now - lastCoins_ + r.spin.bet;  // no stake seen: only the bet is the spin's
        lastCoins_ = now;
        staked_ = false;
    }));
    subs_.push_back(ledger->SettledEvent.Subscribe([this](const SpinRecord& r) {
        lastCoins_ = SlotPlayer::Instance()->Coins();
        ++played_;
        if (keepSettled) settled_.push_back(r);
        bet_ += r.spin.bet;
        won_ += r.pay.coins;
        jackpot_ += r.pay.jackPotCoins;
        // Counts the spins that paid a jackpot, not the coins.
        jackpots_ += r.pay.jackPotCoins > 0 ? 1 : 0;
        (r.spin.freeSpin ? freeSpins_ : paidSpins_) += 1;
        if (onSettled_) onSettled_(r);
        // Free spins won are played out and counted: the run ends with none open, as the store has it.
        const SlotControls* c = ledger_ ? ledger_->controls.get() : nullptr;
        // If spin 100 of 100 wins five free spins, the run goes on to at least 105.
        if (SpinsPlayed() >= spins && !(c && c->FreeSpins() > 0)) Finish("played");
    }));

    controls.SetAutoSpinsCount(controls.maxAutoSpins);
    while (!done_) {
        // Auto mode ends by itself (the count, a refused spin); it is started again while spins remain.
        if (!controls.Auto() && !ledger->Open() && ledger->Ready()) {
            // Free spins are still played when the balance is below the bet; only a paid spin
            // needs the coins.
            if (controls.FreeSpins() <= 0 && controls.TotalBet() > player.Coins()) {
                Finish("out of coins");
                break;
            }
            controls.AutoSpin_Click();
        }
        co_await WaitFrame();
    }
}

void HeadlessPlayer::Finish(const char* why) {
    // The first reason stands; later calls change nothing.
    if (done_) return;
    done_ = true;
    why_ = why;
    gameSeconds_ = Time::time();
    TakeEnd();
    if (SpinLedger* ledger = ledger_.get())
        if (SlotControls* controls = ledger->controls.get(); controls && controls->Auto())
            controls->ResetAutoSpinsMode();
    subs_.clear();
}

// Can be called more than once: lastCoins_ moves along, so a second call adds only what came
// since. If 300 coins arrive between the two, rewards_ grows by just those 300.
void HeadlessPlayer::TakeEnd() {
    if (SlotPlayer* player = SlotPlayer::Instance()) {
        coinsEnd_ = player->Coins();
        rewards_ += coinsEnd_ - lastCoins_;
        lastCoins_ = coinsEnd_;
        levelEnd_ = player->Level();
    }
    if (SpinLedger* ledger = ledger_.get())
        if (const SlotControls* controls = ledger->controls.get())
            potsEnd_ =
                std::int64_t{controls->MiniJackPot()} + controls->MaxiJackPot() + controls->MegaJackPot();
}

// Nothing left to pay: no spin turning or paying, no bonus game, no window.
bool HeadlessPlayer::Idle() const {
    const SpinLedger* ledger = ledger_.get();
    // Answers two cases at once: without a ledger nothing can be pending, so true; with a spin
    // open, false.
    if (!ledger || ledger->Open()) return !ledger;
    if (const SlotController* slot = ledger->GetComponent<SlotController>(); slot && slot->slotsRunned)
        return false;
    if (const SlotEvents* events = SlotEvents::Instance(); events && events->MiniGameStarted()) return false;
    // Relies on the managers AnswerWindows last collected in guis_.
    for (const Ref<GuiController>& ref : guis_)
        if (const GuiController* gui = ref.get())
            for (const Ref<PopUpsController>& w : gui->PopupsList)
                if (w) return false;
    return true;
}

// Yes where a window asks; cancel where it only offers that; a window with no answer is left to close
// by itself, or closed once it has stood too long.
void HeadlessPlayer::AnswerWindows() {
    const float now = Time::time();
    // Forgets windows that are gone or closed to input, so one that opens again starts a new
    // waiting time.
    std::erase_if(windowSeen_, [](const auto& w) { return !w.first || !w.first->IsOpenForInput(); });
    // The window managers are looked for now and then, not every frame: the search walks every object.
    if (guis_.empty() || Time::frameCount() % 64 == 0) {
        guis_.clear();
        for (GuiController* gui : World::Current().FindObjectsOfType<GuiController>())
            guis_.emplace_back(gui);
    }
    for (const Ref<GuiController>& ref : guis_) {
        GuiController* gui = ref.get();
        if (!gui) continue;
        // A copy, so the loop does not depend on PopupsList staying unchanged while windows are
        // answered.
        const std::vector<Ref<PopUpsController>> open = gui->PopupsList;
        for (const Ref<PopUpsController>& ref : open) {
            PopUpsController* window = ref.get();
            if (!window || !window->IsOpenForInput()) continue;
            // a player picks a chest once they are dealt
            if (auto* chests = dynamic_cast<ChestMiniGamePU*>(window)) {
                // Waits until dealing is over and stops once a chest is chosen, so one game gets
                // one pick.
                if (!chests->Chosen() && !chests->Dealing() && !chests->chests.empty()) {
                    const auto pick =
                        static_cast<std::size_t>(Random().Range(0, static_cast<int>(chests->chests.size())));
                    if (ChestBehavior* chest = chests->chests[pick].get())
                        if (auto* button = chest->GetComponent<Button>()) button->Press();
                }
            }
            if (auto* message = dynamic_cast<WarningMessController*>(window)) {
                // Yes is tried before Cancel, and either answer skips the waiting time below.
                if (message->Shows(MessageAnswer::Yes)) {
                    message->Yes_Click();
                    continue;
                }
                if (message->Shows(MessageAnswer::Cancel)) {
                    message->Cancel_Click();
                    continue;
                }
            }
            // The time counts from the first frame the window was seen without an answer. With the
            // default 20 seconds, one seen at 100 is closed on the first frame after 120.
            auto seen = std::find_if(windowSeen_.begin(), windowSeen_.end(),
                                     [window](const auto& w) { return w.first.get() == window; });
            if (seen == windowSeen_.end())
                windowSeen_.emplace_back(window, now);
            else if (now - seen->second > stuckWindowSeconds)
                window->CloseWindow();
        }
    }
}

// Runs on after the count is done, which lets Play's last frames clear the remaining windows.
void HeadlessPlayer::Update() { AnswerWindows(); }

std::string HeadlessPlayer::ResultLine() const {
    // The ordered type writes the keys in the order they are added.
    nlohmann::ordered_json j;
    j["machine"] = machine_;
    if (seed_) j["seed"] = *seed_;
    j["lines"] = linesPlayed_;
    j["line_bet"] = lineBetPlayed_;
    // Written only when a requested value was not kept. Asking for 30 lines at 5 where the panel
    // keeps 20 gives "asked 30 x 5, the panel allows this machine 20 x 5".
    if ((lines > 0 && lines != linesPlayed_) || (lineBet > 0 && lineBet != lineBetPlayed_))
        j["bet_clamped"] = "asked " + std::to_string(lines > 0 ? lines : linesPlayed_) + " x " +
                           std::to_string(lineBet > 0 ? lineBet : lineBetPlayed_) +
                           ", the panel allows this machine " +
                           std::to_string(linesPlayed_ == lines ? lines : linesPlayed_) + " x " +
                           std::to_string(lineBetPlayed_);
    j["spins"] = SpinsPlayed();
    j["paid_spins"] = paidSpins_;
    j["free_spins"] = freeSpins_;
    j["coins_start"] = coinsStart_;
    j["coins_end"] = coinsEnd_;
    j["bet_total"] = bet_;
    j["won_total"] = won_;
    j["jackpot_total"] = jackpot_;
    j["rewards_total"] = rewards_;
    j["jackpots"] = jackpots_;
    j["jackpot_pots_start"] = potsStart_;
    j["jackpot_pots_end"] = potsEnd_;
    j["level_start"] = levelStart_;
    j["level_end"] = levelEnd_;
    j["game_seconds"] = gameSeconds_;
    j["ended"] = why_.empty() ? "not finished" : why_;
    return j.dump();
}

HeadlessPlayer::Result HeadlessPlayer::Play(const Run& run) {
    EngineRandom random(run.seed.value_or(std::random_device{}()));
    SetRandom(&random);
    // Declared after random and before engine, so it is destroyed between them: the engine goes
    // down with the source still set, and the pointer is cleared before random dies. The early
    // returns are covered too.
    struct RestoreRandom {
        ~RestoreRandom() { SetRandom(nullptr); }
    } restore;

    Result result;
    Engine engine(EngineOptions{run.frameSeconds, false});
    if (std::string err = SceneManager::LoadSceneNow(run.scene); !err.empty()) {
        result.code = 1;
        return result;
    }
    if (!World::Current().FindObjectOfType<SlotController>(true)) {
        result.code = NotAMachine;
        return result;
    }
    Time::SetTimeScale(run.timeScale);
    // Added after the scene has loaded, because Drive takes the machine's name from the active
    // scene.
    auto& player = GameObject::Create("HeadlessPlayer").AddComponent<HeadlessPlayer>();
    player.spins = run.spins;
    player.seed_ = run.seed;
    player.lines = run.lines;
    player.lineBet = run.lineBet;
    player.coins = run.coins;
    player.onSettled_ = run.settled;
    player.keepSettled = run.keepSettled;
    // A spin takes some seconds of game time, a long win show a minute or two at most.
    const auto framesPerSpin = static_cast<std::int64_t>(120 / (run.frameSeconds * run.timeScale)) + 1;
    // With the default steps a frame is 8/3 game seconds, so a spin gets 45 + 1 = 46 frames, and
    // 100 spins get 110 * 46 = 5060. The ten extra spins are spare room for starting up and free
    // spins.
    const std::int64_t frames =
        run.maxFrames > 0 ? run.maxFrames : static_cast<std::int64_t>(run.spins + 10) * framesPerSpin;
    for (std::int64_t f = 0; f < frames && !player.Done(); ++f) engine.Step();
    // What the last spin started (a bonus game, a reward window) is answered and paid before the end is
    // taken, so coins_end is what the store keeps.
    const auto windDown = static_cast<std::int64_t>(60 / (run.frameSeconds * run.timeScale)) + 1;
    // At most 60 game seconds, 23 frames with the default steps. A run that is not done skips
    // this.
    for (std::int64_t f = 0; f < windDown && player.Done() && !player.Idle(); ++f) engine.Step();
    // Finish took the figures before these last frames, so they are taken again.
    if (player.Done()) player.TakeEnd();
    if (!player.Done()) {
        player.Finish("out of frames");
        result.code = 4;
    } else if (player.SpinsPlayed() < run.spins) {
        // Done with too few spins means Drive stopped because the coins ran out.
        result.code = 3;
    }
    result.line = player.ResultLine();
    result.settled = player.Settled();
    return result;
}

}  // namespace Tarvo
