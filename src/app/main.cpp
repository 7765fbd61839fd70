#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Options.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/notifications/DesktopNotifications.h"
#include "platform/prefs/PrefsLocation.h"
#include "platform/prefs/PrefsLock.h"
#include "platform/prefs/SqlitePrefs.h"
#include "platform/render/SdlBackend.h"
#include "platform/system/Log.h"
#include "platform/system/Random.h"
#include "screens/AlreadyRunningNotice.h"
#include "slot/ledger/HeadlessPlayer.h"
#include "wallet/PaymentLedger.h"
#include "wallet/PaymentNotice.h"

using namespace Tarvo;

namespace {
constexpr int AlreadyRunningExit = 5;
}

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = Options::Parse(args, error);
    if (!options) {
        std::fprintf(stderr, "tarvo: %s\n%s", error.c_str(), Options::Usage());
        return 2;
    }
    if (options->help) {
        std::fputs(Options::Usage(), stdout);
        return 0;
    }
    if (!options->logPath.empty() && !Log::OpenFile(options->logPath))
        Log::Write("cannot open log file " + options->logPath);

    // A headless run keeps its coins in memory unless a store is named: screenshots must not touch a
    // player's account.
    SqlitePrefs prefs;
    PrefsLock lock;
    bool alreadyRunning = false;
    bool namedStore = !options->prefsPath.empty() || std::getenv("TARVO_PREFS");
    if (!options->headless || namedStore) {
        std::string path = PrefsLocation::Resolve(options->prefsPath);
        // Two games on one file would each keep a balance of their own, and the last to write would win.
        if (lock.Take(path) == PrefsLock::Outcome::Held) {
            std::string text = "Tarvo Slots is already running on this save (" + path + ")";
            if (lock.holder > 0) text += ", as process " + std::to_string(lock.holder);
            text += ". Close that game first.";
            std::fprintf(stderr, "tarvo: %s\n", text.c_str());
            Log::Write(text);
            AlreadyRunningNotice::Text() = text;
            alreadyRunning = true;
        } else if (prefs.Open(path)) {
            SetPrefs(&prefs);
        }
    }
    struct RestorePrefs {
        ~RestorePrefs() { SetPrefs(nullptr); }
    } restorePrefs;

    // The notice is all a second game shows: it plays nothing and leaves the file to the first.
    if (alreadyRunning && options->headless && options->screenshot.empty()) return AlreadyRunningExit;

    if (!options->scene.empty() && !alreadyRunning) {
        const auto names = SceneManager::SceneNames();
        if (std::find(names.begin(), names.end(), options->scene) == names.end()) {
            std::string list;
            for (const auto& n : names) list += (list.empty() ? "" : ", ") + n;
            std::fprintf(stderr, "tarvo: no scene '%s'; the scenes are: %s\n", options->scene.c_str(),
                         list.c_str());
            return 2;
        }
    }
    if (options->spins > 0 && !alreadyRunning) {
        HeadlessPlayer::Run run;
        run.scene = options->scene;
        run.spins = options->spins;
        run.seed = options->seed;
        run.lines = options->lines;
        run.lineBet = options->lineBet;
        run.coins = options->coins;
        const auto result = HeadlessPlayer::Play(run);
        if (result.code == HeadlessPlayer::NotAMachine)
            std::fprintf(stderr, "tarvo: --spins plays a machine, and scene '%s' is none\n",
                         run.scene.c_str());
        if (!result.line.empty()) std::printf("%s\n", result.line.c_str());
        return result.code;
    }
    std::optional<EngineRandom> seeded;
    if (options->seed) SetRandom(&seeded.emplace(*options->seed));
    struct RestoreRandom {
        ~RestoreRandom() { SetRandom(nullptr); }
    } restoreRandom;
    // Reminders reach the desktop only from a player's game: a headless run schedules none.
    std::unique_ptr<DesktopNotifications> notifications;
    if (!options->headless && !alreadyRunning) {
        notifications = std::make_unique<DesktopNotifications>();
        SetNotifications(notifications.get());
    }
    struct RestoreNotifications {
        ~RestoreNotifications() { SetNotifications(nullptr); }
    } restoreNotifications;

    Engine engine(EngineOptions{options->headless ? 1.0f / 35.0f : 0.0f, !options->headless});
    // The screen comes first: scenes lay their canvases out for its size. Headless runs are silent.
    auto backend =
        SdlBackend::Create({.render = {.headless = options->headless}, .audio = !options->headless});
    if (!backend) return 1;
    engine.SetBackend(backend.get());
    std::string scene = options->scene.empty() ? SceneManager::NameOfBuildIndex(0) : options->scene;
    if (alreadyRunning) scene = "already_running";
    if (scene.empty()) {
        Log::Write("no scenes: assets/scenes/build.json lists none");
        return 1;
    }
    if (std::string err = SceneManager::LoadSceneNow(scene); !err.empty()) return 1;
    // Crypto payments left in flight by an earlier run, or sent in this one, are asked about at start and
    // then now and then, in every scene.
    PaymentNotice::Install();
    PaymentLedger::StartChecks(PaymentLedger::checkEverySeconds);
    engine.Run(options->frames);
    PaymentLedger::StopChecks();
    if (!options->screenshot.empty() && !backend->SaveScreenshot(options->screenshot)) return 1;
    return alreadyRunning ? AlreadyRunningExit : 0;
}
