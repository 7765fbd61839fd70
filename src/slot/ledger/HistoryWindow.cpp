#include "slot/ledger/HistoryWindow.h"

#include <cstdio>

#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/system/DateTime.h"
#include "platform/system/Format.h"
#include "platform/system/WallClock.h"
#include "slot/ledger/SpinLedger.h"

namespace Tarvo {

TARVO_COMPONENT(HistoryWindow);

namespace {

const DateTime kUnixEpoch = DateTime::From(1970, 1, 1);

std::int64_t LocalOffsetSeconds() {
    IWallClock& clock = WallClock();
    const double local = (clock.Now() - kUnixEpoch).TotalSeconds();
    // whole minutes: the two readings are a moment apart
    const auto offset = static_cast<std::int64_t>(local) - clock.UnixSeconds();
    return (offset + (offset >= 0 ? 30 : -30)) / 60 * 60;
}

// As the balance and win labels write them: the pattern alone writes nothing for 0.
std::string CoinsText(std::int64_t coins) { return coins < 1 ? "0" : Format::Coins(coins); }

void Put(std::vector<Ref<Text>>& cells, std::size_t i, const std::string& s) {
    if (i < cells.size()) PopUpsController::SetTextString(cells[i].get(), s);
}

}  // namespace

HistoryWindow::Row HistoryWindow::RowOf(const SpinRound& round, std::int64_t utcOffsetSeconds) {
    Row row;
    const DateTime t = kUnixEpoch + TimeSpan::FromSeconds(static_cast<double>(round.time + utcOffsetSeconds));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d.%02d  %02d:%02d:%02d", t.Day(), t.Month(), t.Hour(), t.Minute(),
                  t.Second());
    row.time = buf;
    for (std::size_t i = 0; i < round.stops.size(); ++i)
        row.stops += (i ? " " : "") + std::to_string(round.stops[i]);
    row.bet = round.freeSpin ? "free" : CoinsText(round.bet);
    row.lines = std::to_string(round.lines);
    row.win = CoinsText(round.win);
    if (round.jackpot > 0) row.win += " jackpot";
    if (round.freeSpinsWon > 0) row.win += " +" + std::to_string(round.freeSpinsWon) + " free";
    return row;
}

void HistoryWindow::RefreshWindow() {
    Show(SpinLedger::History(machine.empty() ? SceneManager::GetActiveScene().name() : machine));
}

void HistoryWindow::Show(const std::vector<SpinRound>& rounds) {
    const std::int64_t offset = LocalOffsetSeconds();
    for (std::size_t i = 0; i < timeTexts.size(); ++i) {
        Row row = i < rounds.size() ? RowOf(rounds[i], offset) : Row{};
        Put(timeTexts, i, row.time);
        Put(stopsTexts, i, row.stops);
        Put(betTexts, i, row.bet);
        Put(linesTexts, i, row.lines);
        Put(winTexts, i, row.win);
    }
    if (emptyText) emptyText->gameObject().SetActive(rounds.empty());
}

}  // namespace Tarvo
