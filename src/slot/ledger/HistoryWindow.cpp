/*
 * Fills a table with a machine's past spins, one round per row. RefreshWindow fetches the rounds
 * from the ledger and Show writes them: RowOf makes the texts, SymbolsAtStops turns reel stops
 * into symbol ids, and ShowSymbols draws their pictures in the stops cell. Where pictures cannot
 * be drawn, the stop numbers stand there instead. The number of rows is that of timeTexts.
 */
#include "slot/ledger/HistoryWindow.h"

#include <cstdio>

#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/system/DateTime.h"
#include "platform/system/Format.h"
#include "platform/system/WallClock.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "slot/ledger/SpinLedger.h"
#include "slot/spin/SlotController.h"

namespace Tarvo {

TARVO_COMPONENT(HistoryWindow);

namespace {

const DateTime kUnixEpoch = DateTime::From(1970, 1, 1);

std::int64_t LocalOffsetSeconds() {
    IWallClock& clock = WallClock();
    const double local = (clock.Now() - kUnixEpoch).TotalSeconds();
    // whole minutes: the two readings are a moment apart
    const auto offset = static_cast<std::int64_t>(local) - clock.UnixSeconds();
    // Half a minute is added away from zero because integer division cuts towards zero. A
    // difference of 7199 becomes 7229 / 60 * 60 = 7200, and -18001 becomes -18000.
    return (offset + (offset >= 0 ? 30 : -30)) / 60 * 60;
}

// As the balance and win labels write them: the pattern alone writes nothing for 0.
std::string CoinsText(std::int64_t coins) { return coins < 1 ? "0" : Format::Coins(coins); }

void Put(std::vector<Ref<Text>>& cells, std::size_t i, const std::string& s) {
    // A column with fewer cells than timeTexts simply goes without this row.
    if (i < cells.size()) PopUpsController::SetTextString(cells[i].get(), s);
}

}  // namespace

HistoryWindow::Row HistoryWindow::RowOf(const SpinRound& round, std::int64_t utcOffsetSeconds) {
    Row row;
    // The offset is added to the round's UTC seconds, so the date parts read as local time: time 0
    // with an offset of 7200 shows 01.01 and 02:00:00.
    const DateTime t = kUnixEpoch + TimeSpan::FromSeconds(static_cast<double>(round.time + utcOffsetSeconds));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d.%02d  %02d:%02d:%02d", t.Day(), t.Month(), t.Hour(), t.Minute(),
                  t.Second());
    row.time = buf;
    for (std::size_t i = 0; i < round.stops.size(); ++i)
        row.stops += (i ? " " : "") + std::to_string(round.stops[i]);
    row.bet = round.freeSpin ? "free" : CoinsText(round.bet);
    row.lines = std::to_string(round.lines);
    // The extras are appended to the amount, so a spin that won nothing but three free spins reads
    // "0 +3 free".
    row.win = CoinsText(round.win);
    if (round.jackpot > 0) row.win += " jackpot";
    if (round.freeSpinsWon > 0) row.win += " +" + std::to_string(round.freeSpinsWon) + " free";
    return row;
}

std::vector<int> HistoryWindow::SymbolsAtStops(const Machine& machine, const std::vector<int>& stops) {
    std::vector<int> ids;
    for (std::size_t r = 0; r < stops.size(); ++r) {
        const std::vector<int>* strip = r < machine.reels.size() ? &machine.reels[r].symbOrder : nullptr;
        const int n = strip ? static_cast<int>(strip->size()) : 0;
        // The double remainder brings any stop into the strip, negative ones too: with 20 symbols,
        // -3 gives 17 and 23 gives 3. A missing or empty strip gives -1, so there is still one id
        // per stop.
        ids.push_back(n > 0 ? (*strip)[((stops[r] % n) + n) % n] : -1);
    }
    return ids;
}

// Returns whether pictures now stand in the cell, which tells Show whether to write the numbers.
// The holder and its images are found by name and used again on later refreshes.
bool HistoryWindow::ShowSymbols(Text* cell, const std::vector<SpritePtr>& pictures) {
    if (!cell) return false;
    Transform* holder = cell->transform().Find("Symbols");
    const bool drawn = !pictures.empty();
    if (!holder && !drawn) return false;
    if (!holder) {
        GameObject& go = GameObject::Create("Symbols", &cell->transform());
        auto& rect = go.AddComponent<RectTransform>();
        // Anchored to the cell's corners with no extra size, the holder covers the whole cell.
        rect.anchorMin = {0, 0};
        rect.anchorMax = {1, 1};
        rect.sizeDelta = {0, 0};
        holder = &go.transform();
    }
    // Hides pictures left from an earlier refresh when this row has none.
    holder->gameObject().SetActive(drawn);
    const float size = cell->rectTransform().sizeDelta.y - 2;
    const float step = size + 6;
    // Centres the row of pictures. A cell 42 high gives size 40 and step 46, so three pictures
    // stand at -46, 0 and 46.
    const float left = -step * static_cast<float>(pictures.size() - 1) / 2;
    for (std::size_t k = 0; k < pictures.size(); ++k) {
        const std::string name = "Symbol " + std::to_string(k + 1);
        Transform* at = holder->Find(name);
        GameObject& pic = at ? at->gameObject() : GameObject::Create(name, holder);
        auto* image = pic.GetComponent<Image>();
        if (!image) {
            pic.AddComponent<RectTransform>();
            image = &pic.AddComponent<Image>();
            image->preserveAspect = true;
            // The pictures do not catch pointer input meant for what lies beneath.
            image->raycastTarget = false;
        }
        image->sprite = pictures[k];
        RectTransform& rect = image->rectTransform();
        rect.anchorMin = rect.anchorMax = {0.5f, 0.5f};
        rect.sizeDelta = {size, size};
        rect.SetAnchoredPosition({left + step * static_cast<float>(k), 0});
    }
    return drawn;
}

void HistoryWindow::RefreshWindow() {
    Show(SpinLedger::History(machine.empty() ? SceneManager::GetActiveScene().name() : machine));
}

void HistoryWindow::Show(const std::vector<SpinRound>& rounds) {
    const std::int64_t offset = LocalOffsetSeconds();
    const SlotController* slot = World::Current().FindObjectOfType<SlotController>(true);
    for (std::size_t i = 0; i < timeTexts.size(); ++i) {
        // Rows past the last round get a default Row, which replaces what they showed before.
        Row row = i < rounds.size() ? RowOf(rounds[i], offset) : Row{};
        Put(timeTexts, i, row.time);
        // The symbols a player saw, where the scene has their pictures; else where the strips stopped.
        std::vector<SpritePtr> pictures;
        if (slot && i < rounds.size())
            for (int id : SymbolsAtStops(slot->PlayedMachine(), rounds[i].stops)) {
                // Rejects the -1 of a missing strip as well as ids beyond the icon list.
                const bool known = id >= 0 && id < static_cast<int>(slot->slotIcons.size());
                SpritePtr s = known ? slot->slotIcons[static_cast<std::size_t>(id)].iconSprite : nullptr;
                // All pictures or none: one missing sprite drops the whole row back to stop
                // numbers, since a gap would misstate the result.
                if (!s) {
                    pictures.clear();
                    break;
                }
                pictures.push_back(std::move(s));
            }
        const bool drawn = ShowSymbols(i < stopsTexts.size() ? stopsTexts[i].get() : nullptr, pictures);
        Put(stopsTexts, i, drawn ? "" : row.stops);
        Put(betTexts, i, row.bet);
        Put(linesTexts, i, row.lines);
        Put(winTexts, i, row.win);
    }
    if (emptyText) emptyText->gameObject().SetActive(rounds.empty());
}

}  // namespace Tarvo
