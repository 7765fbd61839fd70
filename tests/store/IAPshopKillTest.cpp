// A game killed at any instant while crediting paid purchases: on the real store, every payment is either
// credited with its mark or not at all, and a later start credits the rest exactly once.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <string>

#include "platform/ReportingChild.h"
#include "platform/engine/HeadlessGame.h"
#include "platform/prefs/IPrefs.h"
#include "platform/prefs/SqlitePrefs.h"
#include "platform/system/ScratchDir.h"
#include "player/SlotPlayer.h"
#include "store/IAPshop.h"

namespace Tarvo {
namespace {

constexpr int KillPacks = 2000;  // payments of "500gold" (5000 coins each), "pay-0" .. "pay-1999"
std::string PaymentId(int i) { return "pay-" + std::to_string(i); }

// Hands out every payment of the run, as a service does with the ones not yet acknowledged.
class EveryPayment final : public IPurchaseService {
public:
    std::vector<PurchaseProduct> Products() override { return {}; }
    void Buy(const std::string&, Completed, Failed) override {}
    void Redeliver(Completed completed) override {
        for (int i = 0; i < KillPacks; ++i) completed({"500gold", PaymentId(i)});
    }
};

// The child: a start of the game on the real store that credits the payments until it is killed; it says
// when it has begun.
[[noreturn]] void CreditPayments(const std::string& path, int reportFd) {
    SqlitePrefs store(path);
    SetPrefs(&store);
    EveryPayment service;
    SetPurchaseService(&service);
    {
        HeadlessGame game;
        game.Spawn<SlotPlayer>("Player", [](SlotPlayer& p) {
            p.saveData = true;
            p.defCoinsCount = 100;
        });
        const char go = 1;
        if (write(reportFd, &go, 1) != 1) _exit(2);
        game.Spawn<IAPshop>("Shop");
        game.RunFrames(1);
    }
    _exit(0);
}

int CreditedPayments(IPrefs& prefs) {
    int marks = 0;
    for (int i = 0; i < KillPacks; ++i) marks += prefs.HasKey("tv_iap_credited_" + PaymentId(i)) ? 1 : 0;
    return marks;
}

TEST(IAPshopKill, AKillLeavesEachPaymentCreditedWithItsMarkOrNotAtAllAndTheNextStartCreditsTheRestOnce) {
    ScratchDir dir;
    const std::string path = dir.File("prefs.db");
    const auto writer = ReportingChild::Start([&](int out) { CreditPayments(path, out); });
    ASSERT_GE(writer.pid, 0);
    const pid_t child = writer.pid;
    char go = 0;
    pollfd p{writer.reports, POLLIN, 0};
    ASSERT_EQ(poll(&p, 1, 10000), 1);
    ASSERT_EQ(read(writer.reports, &go, 1), 1);
    std::mt19937 rng(std::random_device{}());
    usleep(std::uniform_int_distribution<int>(1000, 40000)(rng));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(writer.reports);

    {
        SqlitePrefs reopened(path);
        const int marks = CreditedPayments(reopened);
        EXPECT_EQ(reopened.GetInt("tv_slot_coins", 100), 100 + 5000 * marks) << marks << " payments marked";
    }
    // The next start: every payment is handed out again, and each is credited once in all.
    SqlitePrefs store(path);
    SetPrefs(&store);
    EveryPayment service;
    SetPurchaseService(&service);
    {
        HeadlessGame game;
        auto& player = game.Spawn<SlotPlayer>("Player", [](SlotPlayer& pl) {
            pl.saveData = true;
            pl.defCoinsCount = 100;
        });
        game.Spawn<IAPshop>("Shop");
        game.RunFrames(2);
        EXPECT_EQ(player.Coins(), 100 + 5000 * KillPacks);
    }
    EXPECT_EQ(CreditedPayments(store), KillPacks);
    SetPurchaseService(nullptr);
    SetPrefs(nullptr);
}

}  // namespace
}  // namespace Tarvo
