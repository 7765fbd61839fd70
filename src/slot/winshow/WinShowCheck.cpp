/*
 * Sets up a small slot machine in code and plays a fixed win on it, without any real spin. Start
 * fills maths_ and passes it to the win controller and the rules text; later clicks read prices
 * from the same maths_, so Start has to come first. ShowWin_Click is a toggle driven by showing_:
 * the first click writes win data into two lines and the win controller and starts the show, the
 * next goes to StopWin, which clears it again. OpenPayTable_Click wakes the window, fills in its
 * price entries the first time and shows it.
 */
#include "slot/winshow/WinShowCheck.h"

#include "slot/controls/ControlsCheck.h"
#include "slot/lines/LineBehavior.h"
#include "slot/lines/LinesController.h"
#include "slot/reels/RayCaster.h"
#include "slot/reels/SlotSymbol.h"
#include "slot/winshow/JackPotController.h"
#include "slot/winshow/PayTableController.h"
#include "slot/winshow/PayTableIcon.h"
#include "slot/winshow/WinController.h"

namespace Tarvo {

TARVO_COMPONENT(WinShowCheck);

void WinShowCheck::Fields(FieldList<WinShowCheck>& f) {
    f("machine", &WinShowCheck::machine)("linesController", &WinShowCheck::linesController)(
        "win", &WinShowCheck::win)("jackPot", &WinShowCheck::jackPot)(
        "jackPotWinPrefab", &WinShowCheck::jackPotWinPrefab)("payTable", &WinShowCheck::payTable)(
        "pricesParent", &WinShowCheck::pricesParent)("rulesText", &WinShowCheck::rulesText)(
        "symbolSprites", &WinShowCheck::symbolSprites)("infoText", &WinShowCheck::infoText);
}

namespace {
// These ids are indexes into kNames, and so into slotIcons, which is filled in the same order.
// Moving a name means changing its id here too, and the first six names must stay in the order of
// the rows of pays.
enum : int { kWild = 6, kScatter = 7, kJackpot = 8 };
const char* const kNames[] = {"cherries", "bell", "seven",   "bar",    "diamond",
                              "star",     "wild", "scatter", "jackpot"};
}  // namespace

Machine WinShowCheck::CheckMachine() {
    Machine m;
    m.name = "check";
    for (const char* n : kNames) m.slotIcons.push_back({n, n, std::string(n) + "_blur", true});
    for (int r = 0; r < 5; ++r) m.reels.push_back({{0, 1, 2, 3, 4, 5, 6, 7, 8}, 3});
    // Row s belongs to symbol s; the columns are runs of three, four and five. The wild, scatter
    // and jackpot have no row of their own here.
    const int pays[][3] = {{5, 15, 40},   {10, 30, 80},  {40, 120, 400},
                           {20, 60, 150}, {25, 75, 200}, {15, 45, 100}};
    for (int s = 0; s < 6; ++s)
        for (int k = 3; k <= 5; ++k) {
            // Places after the run stay -1, which PriceOf reads as "any symbol". For s = 1 and k =
            // 4 the line begins 1, 1, 1, 1, the rest is -1, and the pay is pays[1][1] = 30.
            std::vector<int> line(PayLine::maxLength, -1);
            for (int i = 0; i < k; ++i) line[i] = s;
            m.payTable.emplace_back(line, pays[s][k - 3], 0);
            // One event entry goes in with each pay row, so both lists keep the same length and
            // index.
            m.payTableEvents.emplace_back();
        }
    m.useWild = true;
    m.wild_id = kWild;
    m.useScatter = true;
    m.scatter_id = kScatter;
    ScatterPay three;
    three.scattersCount = 3;
    three.pay = 20;
    three.freeSpins = 10;
    // Starts as a copy of the three-scatter pay, so a field not set again below keeps that pay's
    // value.
    ScatterPay four = three;
    four.scattersCount = 4;
    four.pay = 50;
    four.freeSpins = 15;
    m.scatterPayTable = {three, four};
    m.scatterPayEvents = {"", ""};
    m.jp_symbol_id = kJackpot;
    m.useMiniJacPot = true;
    m.miniJackPotCount = 4;
    m.payLines = {{1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {2, 2, 2, 2, 2}};
    // Comes last, when the base rows and the wild, scatter and jackpot settings are already in
    // place.
    m.CreateFullPaytable();
    return m;
}

// Returns the best pay among rows that start with exactly `count` of the symbol and leave the rest
// open, or 0 when no row fits. For symbol 1 and count 3 the row 1, 1, 1, -1... gives 10; the row
// with four 1s has a run of 4 and is passed over.
int WinShowCheck::PriceOf(const Machine& m, int symbol, int count) {
    int best = 0;
    for (const PayLine& row : m.payTable) {
        int run = 0;
        while (run < static_cast<int>(row.line.size()) && row.line[run] == symbol) ++run;
        // Without this test a row that names another symbol after the run would count as a plain
        // run. A run that fills the whole row leaves nothing to test and passes.
        bool restAny = true;
        for (std::size_t i = run; i < row.line.size(); ++i) restAny = restAny && row.line[i] < 0;
        if (run == count && restAny) best = std::max(best, row.pay);
    }
    return best;
}

// Each section appears only if its feature is on and its id is a real symbol of the machine, so a
// machine with none of them gives an empty text. The first scatter row here reads "exactly 3
// scatters: 20 coins x line bet and 10 free spins".
std::string WinShowCheck::RulesText(const Machine& m) {
    std::string s;
    if (m.useScatter && m.IsSymbol(m.scatter_id)) {
        s += "SCATTER pays anywhere in the window, on or off the played lines:\n";
        for (const ScatterPay& p : m.scatterPayTable)
            if (p.scattersCount > 0)
                s += "  exactly " + std::to_string(p.scattersCount) + " scatters: " + std::to_string(p.pay) +
                     " coins x line bet" +
                     (p.freeSpins > 0 ? " and " + std::to_string(p.freeSpins) + " free spins" : "") + "\n";
    }
    if (m.useWild && m.IsSymbol(m.wild_id))
        s += "WILD stands in for every symbol but the scatter and the jackpot.\n";
    if (m.UseAnyJackPot() && m.IsSymbol(m.jp_symbol_id))
        s += "JACKPOT: " + std::to_string(m.miniJackPotCount) +
             " or more jackpot symbols anywhere win the mini jackpot.";
    return s;
}

void WinShowCheck::Start() {
    maths_ = CheckMachine();
    if (win) win->InitCalc(maths_);
    if (rulesText) rulesText->text = RulesText(maths_);
    if (payTable) {
        // The window has no fader here: closing puts it away at once.
        closed_ =
            payTable->CloseEvent.Subscribe([](PopUpsController& w) { w.gameObject().SetActive(false); });
        payTable->ShowLinesOf(linesController, Ref<SpinMachine>(machine.get()));
    }
}

void WinShowCheck::BuildPrices() {
    // Built once the window is up: an element placed while its window sleeps is put back where its data
    // says when it wakes.
    if (!pricesParent || pricesBuilt_) return;
    // Set before the entries are made, so later openings add no second set. A missing parent
    // returns earlier and leaves the flag unset.
    pricesBuilt_ = true;
    int row = 0;
    for (int s = 0; s < maths_.SymbolsCount(); ++s) {
        const int p3 = PriceOf(maths_, s, 3), p4 = PriceOf(maths_, s, 4), p5 = PriceOf(maths_, s, 5);
        // Symbols that pay nothing take no place: row counts only the entries made, so the grid
        // has no gaps.
        if (p3 + p4 + p5 == 0) continue;
        GameObject& entry = GameObject::Create(maths_.slotIcons[s].name, &pricesParent->transform());
        auto& rect = entry.AddComponent<RectTransform>();
        // Two columns: even entries hang from the left edge, odd ones from the middle. Integer
        // division gives both entries of a pair the same height, so entry 3 sits in the right
        // column at y = -10 - 1 * 104 = -114. At 96 high, entries stand 8 apart.
        rect.anchorMin = rect.anchorMax = rect.pivot = Vector2{row % 2 == 0 ? 0.0f : 0.5f, 1};
        rect.sizeDelta = {300, 96};
        rect.SetAnchoredPosition({20, -10 - static_cast<float>(row / 2) * 104});
        auto& icon = entry.AddComponent<PayTableIcon>();
        GameObject& pic = GameObject::Create("Icon", &entry.transform());
        auto& picRect = pic.AddComponent<RectTransform>();
        picRect.anchorMin = picRect.anchorMax = picRect.pivot = Vector2{0, 0.5f};
        picRect.sizeDelta = {88, 88};
        picRect.SetAnchoredPosition({0, 0});
        icon.iconImage = &pic.AddComponent<Image>();
        // Pointers to the icon's three text references, in the order of runs 3, 4 and 5, let one
        // loop create and assign them all. They must be set before Init receives the prices.
        Ref<Text>* texts[] = {&icon.iconText_3, &icon.iconText_4, &icon.iconText_5};
        for (int k = 0; k < 3; ++k) {
            GameObject& t = GameObject::Create("Price", &entry.transform());
            auto& tr = t.AddComponent<RectTransform>();
            tr.anchorMin = tr.anchorMax = tr.pivot = Vector2{0, 1};
            tr.sizeDelta = {180, 30};
            tr.SetAnchoredPosition({100, -4 - static_cast<float>(k) * 30});
            auto& text = t.AddComponent<Text>();
            text.fontSize = 24;
            text.color = Color{1, 0.85f, 0.3f, 1};
            text.raycastTarget = false;
            *texts[k] = &text;
        }
        // A sprite list shorter than the symbol list gives a null sprite instead of a read past
        // its end.
        SpritePtr sprite = s < static_cast<int>(symbolSprites.size()) ? symbolSprites[s] : nullptr;
        icon.Init(sprite, s, p3, p4, p5);
        ++row;
    }
}

void WinShowCheck::ShowWin_Click() {
    if (showing_) return StopWin();
    if (!win || !linesController || !machine || linesController->LinesCount() < 2) return;
    showing_ = true;
    machine->showSelectedLines = false;
    // Scripted: lines 1 and 2 win on all five reels, three scatters and the mini jackpot's symbols sit
    // wherever the script says, whatever the reels show.
    auto symbolAt = [&](int reel, int row) -> SlotSymbol* {
        // Gives null for a row beyond the reel's probes, an empty probe or one without a symbol;
        // the callers then leave that symbol out. The reel number itself is not checked here.
        auto probes = machine->ReelProbes(reel);
        return row < static_cast<int>(probes.size()) && probes[row] ? probes[row]->GetSymbol() : nullptr;
    };
    for (int i = 0; i < 2; ++i) {
        LineBehavior& line = *linesController->Lines()[i];
        std::vector<Ref<SlotSymbol>> symbols;
        for (auto& p : line.rayCasters)
            if (p)
                if (SlotSymbol* s = p->GetSymbol()) symbols.push_back(s);
        const int pay = PriceOf(maths_, i, 5);
        line.win = std::make_shared<WinData>(std::move(symbols), 0, pay, 1, 1, SceneEvent{});
    }
    win->useScatter = true;
    win->scatterWinSymbols.clear();
    for (auto [r, row] : {std::pair{0, 2}, {2, 2}, {4, 2}})
        if (SlotSymbol* s = symbolAt(r, row)) win->scatterWinSymbols.push_back(s);
    win->jackPotWinSymbols.clear();
    for (auto [r, row] : {std::pair{1, 2}, {3, 2}})
        if (SlotSymbol* s = symbolAt(r, row)) win->jackPotWinSymbols.push_back(s);
    // The 10 free spins and 20 coins repeat the three-scatter pay of CheckMachine, and the message
    // below repeats them once more, so all three have to change together.
    win->scatterWin = std::make_shared<WinData>(win->scatterWinSymbols, 10, 20, 1, 1, SceneEvent{});
    win->WinEffectsShow(true, true);
    win->HideAllLines();
    shownLines_ = 0;
    // The callbacks run during the show, when this component may already be gone, so each tests
    // self before touching the text.
    Ref<WinShowCheck> self = this;
    win->WinSymbolShow(
        true,
        [self](std::shared_ptr<const WinData> w) {
            if (self && self->infoText) self->infoText->text = "line won " + std::to_string(w ? w->Pay() : 0);
        },
        [self] {
            if (self && self->infoText) self->infoText->text = "3 scatters: 20 coins and 10 free spins";
        },
        [self] {
            if (self && self->infoText) self->infoText->text = "mini jackpot";
        },
        [] { Log::Write("win show: first pass over"); });
    if (jackPot && jackPotWinPrefab.valid())
        celebration_ = jackPotWinPrefab.Instantiate(&jackPot->transform());
    Log::Write("win show: started");
}

// Undoes what ShowWin_Click set up. The references are tested again because any of them may be
// gone by the time the show is stopped.
void WinShowCheck::StopWin() {
    showing_ = false;
    if (win) {
        win->WinShowCancel();
        win->WinEffectsShow(false, false);
        win->HideAllLines();
        win->ResetLineWinning();
    }
    if (celebration_) Destroy(celebration_.get());
    // Emptied after the destroy, so a later show without a celebration has no old object to
    // destroy.
    celebration_.reset();
    if (machine) machine->showSelectedLines = true;
    if (infoText) infoText->text = "";
    Log::Write("win show: stopped");
}

void WinShowCheck::OpenPayTable_Click() {
    if (!payTable) return;
    payTable->gameObject().SetActive(true);
    BuildPrices();
    // Both flags are cleared before ShowWindow, so nothing left from an earlier showing carries
    // over.
    payTable->open = false;
    payTable->close = false;
    payTable->ShowWindow();
}

}  // namespace Tarvo
