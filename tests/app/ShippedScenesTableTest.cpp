#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "app/ProgramRun.h"
#include "effects/LampsController.h"
#include "input/SceneButton.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderClip.h"
#include "platform/render/Renderer.h"
#include "platform/render/SceneShot.h"
#include "platform/render/TextMesh.h"
#include "platform/system/Random.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "slot/controls/SlotControls.h"
#include "slot/controls/SlotMenuController.h"
#include "slot/ledger/HistoryWindow.h"
#include "slot/ledger/LedgerText.h"
#include "slot/ledger/SpinLedger.h"
#include "slot/lines/LineBehavior.h"
#include "slot/lines/LinesController.h"
#include "slot/lines/SlotLineRenderer.h"
#include "slot/maths/WinEvaluator.h"
#include "slot/reels/RayCaster.h"
#include "slot/reels/SlotGroupBehavior.h"
#include "slot/reels/SlotSymbol.h"
#include "slot/spin/SlotController.h"
#include "slot/winshow/PayTableController.h"
#include "slot/winshow/WinController.h"
#include "tween/SimpleTween.h"
#include "tween/SimpleTweenObject.h"

// One table over the shipped scenes: each row is a scene and a check a player would make of it. A row's
// scene is loaded fresh (or the game run on it) by its check; a check that does not apply to a machine (it
// has no line tabs, or plays all its ways) simply has no row for it.
//
// To add a check: write a public member of ShippedScenesTable taking the scene's name, and add its rows to
// kRows below ({scene, "Name", &ShippedScenesTable::Member}); the name shows in the test's name.

namespace Tarvo {
namespace {

// A screen rectangle as drawn (y down, as the picture has it).
struct ScreenBox {
    float left = 0, top = 0, right = 0, bottom = 0;
    bool Overlaps(const ScreenBox& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
    bool Inside(const ScreenBox& o) const {
        return left >= o.left && right <= o.right && top >= o.top && bottom <= o.bottom;
    }
    bool SameRowAs(const ScreenBox& o) const { return top < o.bottom && o.top < bottom; }
    ScreenBox Shrunk(float by) const { return {left + by, top + by, right - by, bottom - by}; }
};
std::ostream& operator<<(std::ostream& os, const ScreenBox& b) {
    return os << "(" << b.left << ", " << b.top << ")-(" << b.right << ", " << b.bottom << ")";
}

ScreenBox BoxOfCorners(const Vector3 (&c)[4], int screenHeight) {
    return {c[0].x, screenHeight - c[2].y, c[2].x, screenHeight - c[0].y};
}
ScreenBox BoxOf(const RectTransform& r, int screenHeight) {
    Vector3 c[4];
    r.GetWorldCorners(c);
    return BoxOfCorners(c, screenHeight);
}
ScreenBox DrawnBoxOf(const Text& t, int screenHeight) {
    Vector3 c[4];
    t.GetDrawnWorldCorners(c);
    return BoxOfCorners(c, screenHeight);
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char ch) { return std::tolower(ch); });
    return s;
}

bool IsMachine(const std::string& scene) {
    return scene == "lucky_sevens" || scene == "gem_cavern" || scene == "cosmic_ways";
}

class ShippedScenesTable;
struct SceneCheck {
    const char* scene;
    const char* name;
    void (ShippedScenesTable::*run)(const std::string& scene);
};

void PrintTo(const SceneCheck& row, std::ostream* os) { *os << row.scene << " " << row.name; }

class ShippedScenesTable : public SeededSceneShot, public ::testing::WithParamInterface<SceneCheck> {
public:
    ShippedScenesTable() : SeededSceneShot(8) {}

    // Every rules page of the pay table fits its window: each text and picture drawn inside the window's
    // frame, clear of its caption, its buttons and each other, the letters large enough to read; a machine
    // with a wild or a scatter pictures each on a page, beside the words that explain it.
    void RulesPages(const std::string& scene) {
        ASSERT_NO_FATAL_FAILURE(LoadMachine(scene));
        auto* menu = game.world().FindObjectOfType<SlotMenuController>(true);
        ASSERT_TRUE(menu);
        menu->PayTable_Click();
        game.RunFor(1);
        auto* table = game.world().FindObjectOfType<PayTableController>();
        ASSERT_TRUE(table);
        const Machine& m = slot->PlayedMachine();
        struct Pictured {
            bool wanted;
            SpritePtr sprite;
            const char* word;
            bool found = false;
        };
        Pictured pictured[] = {{m.useWild, slot->slotIcons[m.wild_id].iconSprite, "wild"},
                               {m.useScatter, slot->slotIcons[m.scatter_id].iconSprite, "scatter"}};
        game.engine().SetBackend(backend.get());
        int pages = 0;
        for (std::size_t tab = 0; tab < table->tabs.size(); ++tab) {
            GameObject& page = *table->tabs[tab];
            if (page.name.rfind("Rules", 0) != 0) continue;
            SCOPED_TRACE(page.name);
            ++pages;
            table->SetActiveTab(static_cast<int>(tab));
            game.RunFrames(2);
            ASSERT_TRUE(page.activeInHierarchy());
            ASSERT_NO_FATAL_FAILURE(Shoot(scene + "-rules-" + std::to_string(pages)));
            const int h = backend->device().Height();
            Transform& panel = *table->transform().Find("Panel");
            // The frame of the window's art, and what the page must keep clear of.
            const ScreenBox inside = BoxOf(*panel.gameObject().GetComponent<RectTransform>(), h).Shrunk(28);
            std::vector<std::pair<std::string, ScreenBox>> kept;
            kept.push_back(
                {"the caption", DrawnBoxOf(*panel.Find("Caption")->gameObject().GetComponent<Text>(), h)});
            for (const char* button : {"Prev", "Next", "Close"})
                kept.push_back(
                    {button, BoxOf(*panel.Find(button)->gameObject().GetComponent<RectTransform>(), h)});
            std::vector<std::pair<std::string, ScreenBox>> texts, pictures;
            for (Text* t : page.GetComponentsInChildren<Text>()) {
                if (!t->gameObject().activeInHierarchy() || t->text.empty()) continue;
                const ScreenBox box = DrawnBoxOf(*t, h);
                SCOPED_TRACE(t->text.substr(0, 40));
                EXPECT_TRUE(box.Inside(inside)) << box << " in " << inside;
                const Vector2 rendered = t->RenderedSize();
                ASSERT_GT(rendered.y, 0);
                EXPECT_GE(t->fontSize * t->DrawnSize().y / rendered.y, 18) << "large enough to read";
                texts.push_back({t->text, box});
            }
            for (Image* i : page.GetComponentsInChildren<Image>()) {
                if (!i->gameObject().activeInHierarchy()) continue;
                const ScreenBox box = BoxOf(i->rectTransform(), h);
                SCOPED_TRACE(i->gameObject().name);
                EXPECT_TRUE(box.Inside(inside)) << box << " in " << inside;
                pictures.push_back({i->gameObject().name, box});
                // Pictured: its reel art, large enough to tell apart, with its words on the same row.
                for (Pictured& p : pictured)
                    if (p.wanted && i->sprite == p.sprite && box.right - box.left >= 48)
                        for (const auto& [text, at] : texts)
                            p.found = p.found ||
                                      (at.SameRowAs(box) && Lower(text).find(p.word) != std::string::npos);
            }
            std::vector<std::pair<std::string, ScreenBox>> all = texts;
            all.insert(all.end(), pictures.begin(), pictures.end());
            for (std::size_t a = 0; a < all.size(); ++a) {
                for (const auto& [what, box] : kept)
                    EXPECT_FALSE(all[a].second.Overlaps(box))
                        << all[a].first.substr(0, 40) << " over " << what;
                for (std::size_t b = a + 1; b < all.size(); ++b)
                    EXPECT_FALSE(all[a].second.Overlaps(all[b].second))
                        << all[a].first.substr(0, 40) << " over " << all[b].first.substr(0, 40);
            }
        }
        game.engine().SetBackend(nullptr);
        EXPECT_GT(pages, 0);
        for (const Pictured& p : pictured)
            EXPECT_TRUE(p.found || !p.wanted) << "the " << p.word << " pictured";
    }

    // The spins left of an auto series have a label of their own, counting down from the series length as
    // each spin starts, and empty once auto play ends.
    void SpinsLeftLabel(const std::string& scene) {
        ASSERT_NO_FATAL_FAILURE(LoadMachine(scene));
        auto* left = game.world().Find("Panel/Auto left")->GetComponent<TextMesh>();
        ASSERT_TRUE(left);
        EXPECT_EQ(left->text, "");
        controls->SetAutoSpinsCount(5);
        controls->AutoSpin_Click();
        EXPECT_EQ(left->text, "4 left");
        for (int i = 0; i < 35 * 60 && controls->AutoSpinsCounter() < 3; ++i) game.RunFrames(1);
        EXPECT_EQ(left->text, "2 left");
        controls->ResetAutoSpinsMode();
        EXPECT_EQ(left->text, "");
    }

    // The history pictures the symbols each round's reels stopped on (the bottom row of the window), not
    // the strip positions ("10 0 15"); a row without a round shows nothing.
    void HistorySymbols(const std::string& scene) {
        ASSERT_NO_FATAL_FAILURE(LoadMachine(scene));
        const int reels = slot->ReelsCount();
        SpinRound round;
        round.time = 1'798'113'600;
        for (int r = 0; r < reels; ++r) round.stops.push_back(slot->slotGroupsBeh[r]->CurrOrderPosition());
        round.bet = controls->TotalBet();
        round.lineBet = controls->LineBet();
        round.lines = controls->SelectedLinesCount();
        round.win = 40;
        prefs.SetString(SpinLedger::HistoryKey(scene), LedgerText::Write(std::vector<SpinRound>{round}));
        auto* menu = game.world().FindObjectOfType<SlotMenuController>(true);
        ASSERT_TRUE(menu);
        menu->History_Click();
        game.RunFrames(30);
        auto* window = game.world().FindObjectOfType<HistoryWindow>();
        ASSERT_TRUE(window);
        ASSERT_NO_FATAL_FAILURE(ShootDrawn(scene + "-history"));
        const std::vector<int> ids = HistoryWindow::SymbolsAtStops(slot->PlayedMachine(), round.stops);
        ASSERT_EQ(static_cast<int>(ids.size()), reels);
        for (int r = 0; r < reels; ++r)
            EXPECT_EQ(ids[r], slot->ReelProbes(r).back()->GetSymbol()->IconID) << r;
        EXPECT_EQ(window->stopsTexts[0]->text, "");
        Transform* symbols = window->stopsTexts[0]->transform().Find("Symbols");
        ASSERT_TRUE(symbols && symbols->gameObject().activeInHierarchy());
        std::vector<Image*> pictures = symbols->gameObject().GetComponentsInChildren<Image>();
        ASSERT_EQ(static_cast<int>(pictures.size()), reels);
        for (int r = 0; r < reels; ++r)
            EXPECT_EQ(pictures[r]->sprite, slot->slotIcons[ids[r]].iconSprite) << r;
        EXPECT_EQ(window->stopsTexts[1]->text, "");
        Transform* none = window->stopsTexts[1]->transform().Find("Symbols");
        EXPECT_TRUE(!none || !none->gameObject().activeSelf());
    }

    // Each line's tab sits beside the row its line takes on the reel next to it (closer to that row than
    // to any other: Lucky Sevens' tab 1 by the middle row, line 1 is the middle row), and no tab lies over
    // another, so each can be read and pressed.
    void LineTabsBesideTheirLines(const std::string& scene) {
        ASSERT_NO_FATAL_FAILURE(LoadMachine(scene));
        ASSERT_GT(lines->LinesCount(), 0);
        struct Placed {
            std::string line;
            Vector3 at;
            Vector2 size;
        };
        std::vector<Placed> tabs;
        for (auto& line : lines->Lines()) {
            SCOPED_TRACE(line->gameObject().name);
            Transform* tab = line->transform().Find("Tab");
            ASSERT_TRUE(tab);
            const Vector3 at = tab->position();
            const int reel = at.x < 0 ? 0 : slot->ReelsCount() - 1;
            RayCaster* probe = (at.x < 0 ? line->rayCasters.front() : line->rayCasters.back()).get();
            ASSERT_TRUE(probe);
            const float row = probe->transform().position().y;
            for (RayCaster* other : slot->ReelProbes(reel)) {
                if (other == probe) continue;
                const float y = other->transform().position().y;
                EXPECT_LT(std::abs(at.y - row), std::abs(at.y - y)) << "nearer another row";
            }
            auto* box = tab->gameObject().GetComponent<BoxCollider2D>();
            ASSERT_TRUE(box);
            const Vector3 scale = tab->lossyScale();
            tabs.push_back({line->gameObject().name, at, {box->size.x * scale.x, box->size.y * scale.y}});
        }
        for (std::size_t a = 0; a < tabs.size(); ++a)
            for (std::size_t b = a + 1; b < tabs.size(); ++b) {
                const bool apart =
                    std::abs(tabs[a].at.x - tabs[b].at.x) >= (tabs[a].size.x + tabs[b].size.x) / 2 ||
                    std::abs(tabs[a].at.y - tabs[b].at.y) >= (tabs[a].size.y + tabs[b].size.y) / 2;
                EXPECT_TRUE(apart) << tabs[a].line << " over " << tabs[b].line;
            }
    }

    // A new line count ends the last spin's show: no line goes on flashing for a win of the lines played
    // before, once or later in the show's next passes.
    void NoFlashingLineAfterALineChange(const std::string& scene) {
        ASSERT_NO_FATAL_FAILURE(LoadMachine(scene));
        const WinEvaluator eval(slot->PlayedMachine());
        const std::vector<int> stops = StopsWinningALine(eval, controls->SelectedLinesCount());
        ASSERT_FALSE(stops.empty());
        slot->SetNextStops(stops);
        slot->SpinPress();
        for (int f = 0; f < 35 * 20 && (slot->slotsRunned || FlashingLines() == 0); ++f) game.RunFrames(1);
        ASSERT_FALSE(slot->slotsRunned);
        ASSERT_GT(FlashingLines(), 0) << "the show flashes the winning line";
        // The shipped machines play all their lines; one that lets the player play fewer.
        controls->minLines = 1;
        const int before = controls->SelectedLinesCount();
        if (before > 1)
            controls->LinesMinus_Click();
        else
            controls->LinesPlus_Click();
        ASSERT_NE(controls->SelectedLinesCount(), before);
        for (int i = 0; i < 35 * 15; ++i) {
            game.RunFrames(1);
            ASSERT_EQ(FlashingLines(), 0) << "frame " << i;
        }
        EXPECT_FALSE(slot->winController->IsShowing());
        ASSERT_NO_FATAL_FAILURE(ShootDrawn(scene + "-lines-changed"));
    }

    // The command line names the scene among those there are when asked for one there is not, and
    // `--spins` plays a machine and is refused at once on any other scene (before a frame is run).
    void CommandLine(const std::string& scene) {
        ProgramRun r = RunTarvo("--headless --frames 2 --scene no_such_scene");
        EXPECT_EQ(r.exitCode, 2) << r.output;
        const std::string list = "the scenes are: ";
        const std::size_t at = r.output.find("no scene 'no_such_scene'; " + list);
        ASSERT_NE(at, std::string::npos) << r.output;
        std::string names = r.output.substr(at + 26 + list.size());
        names = names.substr(0, names.find('\n'));
        std::vector<std::string> listed;
        std::istringstream split(names);
        for (std::string n; std::getline(split, n, ',');)
            listed.push_back(n.substr(n.find_first_not_of(' ')));
        EXPECT_NE(std::find(listed.begin(), listed.end(), scene), listed.end()) << names;

        r = RunTarvo("--headless --scene " + scene + " --spins 2 --coins 5000");
        if (IsMachine(scene)) {
            EXPECT_EQ(r.exitCode, 0) << r.output;
        } else {
            EXPECT_EQ(r.exitCode, 2) << r.output;
            EXPECT_NE(r.output.find("--spins plays a machine, and scene '" + scene + "' is none"),
                      std::string::npos)
                << r.output;
        }
    }

    // `--scene` given without a value, last or followed by another option, says so (it never takes the
    // next option for a scene's name).
    void BareSceneOption(const std::string&) {
        for (const char* args : {"--headless --scene", "--headless --scene --frames 2"}) {
            ProgramRun r = RunTarvo(args);
            EXPECT_EQ(r.exitCode, 2) << args << "\n" << r.output;
            EXPECT_NE(r.output.find("--scene needs a value"), std::string::npos) << args << "\n" << r.output;
        }
    }

    // LINES - and + are there only where the line count can change: on a machine played on all its lines
    // a button that answers no press looks broken.
    void LineButtons(const std::string& scene) {
        ASSERT_NO_FATAL_FAILURE(LoadScene(scene, false));
        game.RunFrames(3);
        auto* panel = game.world().FindObjectOfType<SlotControls>();
        ASSERT_TRUE(panel);
        int buttons = 0, shown = 0;
        for (SceneButton* b : game.world().FindObjectsOfType<SceneButton>(true))
            for (const auto& call : b->clickEvent.calls())
                if (call.method == "SlotControls.LinesMinus_Click" ||
                    call.method == "SlotControls.LinesPlus_Click") {
                    ++buttons;
                    shown += b->gameObject().activeInHierarchy() ? 1 : 0;
                }
        ASSERT_EQ(buttons, 2);
        const bool canChange = panel->FewestLines() < panel->PayLinesCount();
        EXPECT_EQ(shown, canChange ? 2 : 0)
            << panel->FewestLines() << " of " << panel->PayLinesCount() << " lines";
    }

    // An all-ways machine never draws its ways as a web of lines: not while it opens, nor when MAX is
    // pressed (every way is already played; the picture of all 243 is noise).
    void NoWebOfWays(const std::string& scene) {
        ASSERT_NO_FATAL_FAILURE(LoadScene(scene, false));
        int most = 0;
        auto watch = [&](int frames) {
            for (int f = 0; f < frames; ++f) {
                game.RunFrames(1);
                if (!lines) lines = game.world().FindObjectOfType<LinesController>();
                most = std::max(most, VisibleLines());
            }
        };
        watch(40);
        ASSERT_TRUE(lines && lines->LinesCount() > 5);
        EXPECT_LE(most, 5) << "lines drawn while the machine opens";
        most = 0;
        GameObject* max = game.world().Find("Panel/Max bet");
        ASSERT_TRUE(max && max->GetComponent<SceneButton>());
        max->GetComponent<SceneButton>()->clickEvent.Invoke();
        watch(5);  // a burn would show now
        ASSERT_NO_FATAL_FAILURE(ShootDrawn(scene + "-after-max"));
        watch(35);
        EXPECT_LE(most, 5) << "lines drawn after MAX";
    }

    // The jackpot lamp rows are seen whole: each lamp clear of the reels' windows (where the symbols turn),
    // nothing of the frames or the panels drawn over any of it, lit or not, and large enough to tell for a
    // lamp (they were once dots 8 pixels across in the frames' borders, and looked half hidden there).
    void LampRowVisible(const std::string& scene) {
        ASSERT_NO_FATAL_FAILURE(LoadMachine(scene));
        std::vector<LampsController*> rows = game.world().FindObjectsOfType<LampsController>();
        ASSERT_FALSE(rows.empty());
        // Every lamp with its lit picture over it, as a jackpot win shows them.
        std::vector<SpriteRenderer*> lamps;
        for (LampsController* row : rows) {
            row->cancel = true;
            row->EnableAll();
            for (SpriteRenderer* r : row->GetComponentsInChildren<SpriteRenderer>()) lamps.push_back(r);
        }
        game.engine().SetBackend(backend.get());
        ASSERT_NO_FATAL_FAILURE(Shoot(scene + "-lamps-lit"));
        std::vector<Rgba8> whole, onBlack, onWhite;
        int w = 0, h = 0;
        ASSERT_TRUE(backend->device().ReadPixels(w, h, whole));
        Camera* cam = Camera::main();
        std::vector<ScreenBox> windows;
        for (int r = 0; r < slot->ReelsCount(); ++r) {
            const Transform& reel = slot->slotGroupsBeh[r]->transform();
            const RenderClip* clip = slot->slotGroupsBeh[r]->GetComponent<RenderClip>();
            ASSERT_TRUE(clip);
            const Vector3 lo = cam->WorldToScreenPoint(reel.TransformPoint(
                              {clip->offset.x - clip->size.x / 2, clip->offset.y - clip->size.y / 2, 0})),
                          hi = cam->WorldToScreenPoint(reel.TransformPoint(
                              {clip->offset.x + clip->size.x / 2, clip->offset.y + clip->size.y / 2, 0}));
            windows.push_back({lo.x, h - hi.y, hi.x, h - lo.y});
        }
        // The lamps alone, on black and on white: where both agree a lamp is opaque.
        for (Renderer* r : Renderer::All())
            if (std::find(lamps.begin(), lamps.end(), r) == lamps.end()) r->SetEnabled(false);
        for (Canvas* c : Canvas::All()) c->SetEnabled(false);
        for (auto [colour, pixels] :
             {std::pair{Color::Black(), &onBlack}, std::pair{Color::White(), &onWhite}}) {
            cam->backgroundColor = colour;
            backend->Draw();
            ASSERT_TRUE(backend->device().ReadPixels(w, h, *pixels));
        }
        game.engine().SetBackend(nullptr);
        auto near = [](const Rgba8& a, const Rgba8& b) {
            return std::abs(a.r - b.r) <= 24 && std::abs(a.g - b.g) <= 24 && std::abs(a.b - b.b) <= 24;
        };
        int measured = 0;
        for (SpriteRenderer* lamp : lamps) {
            if (!lamp->isActiveAndEnabled()) continue;
            SCOPED_TRACE(lamp->gameObject().parentObject()->parentObject()->name + "/" +
                         lamp->gameObject().name);
            Vector3 c[4];
            ASSERT_TRUE(lamp->WorldCorners(c));
            const Vector3 lo = cam->WorldToScreenPoint(c[0]), hi = cam->WorldToScreenPoint(c[2]);
            const ScreenBox box{lo.x, h - hi.y, hi.x, h - lo.y};
            for (const ScreenBox& window : windows)
                EXPECT_FALSE(box.Overlaps(window)) << box << " on " << window;
            int opaque = 0, shown = 0;
            for (int y = std::max(0, static_cast<int>(lo.y)); y < std::min(h, static_cast<int>(hi.y) + 1);
                 ++y)
                for (int x = std::max(0, static_cast<int>(lo.x)); x < std::min(w, static_cast<int>(hi.x) + 1);
                     ++x) {
                    const size_t i = static_cast<size_t>(h - 1 - y) * w + x;
                    if (!near(onBlack[i], onWhite[i])) continue;
                    ++opaque;
                    shown += near(whole[i], onBlack[i]);
                }
            EXPECT_EQ(shown, opaque) << "pixels of the lamp drawn over";
            EXPECT_GE(2 * std::sqrt(opaque / 3.14159f), 11) << "pixels across";
            ++measured;
        }
        EXPECT_GE(measured, 2 * static_cast<int>(rows.size()));
    }

protected:
    void LoadMachine(const std::string& scene) {
        ASSERT_NO_FATAL_FAILURE(LoadScene(scene, false));
        game.RunFrames(5);
        slot = game.world().Find("Slot")->GetComponent<SlotController>();
        controls = game.world().FindObjectOfType<SlotControls>();
        lines = game.world().FindObjectOfType<LinesController>();
        ASSERT_TRUE(slot && controls && lines && slot->Ready() && controls->Ready());
    }
    // A picture of the scene now (its frames run undrawn).
    void ShootDrawn(const std::string& name) {
        game.engine().SetBackend(backend.get());
        Shoot(name);
        game.engine().SetBackend(nullptr);
    }
    // Stops whose window wins on a played line and nothing else (no scatter, no jackpot).
    std::vector<int> StopsWinningALine(const WinEvaluator& eval, int playedLines) {
        std::vector<int> window(eval.CellsCount()), stops;
        SpinResult r;
        for (int tries = 0; tries < 200000; ++tries) {
            stops.clear();
            for (int reel = 0; reel < eval.ReelsCount(); ++reel)
                stops.push_back(
                    random.Range(0, static_cast<int>(eval.machine().reels[reel].symbOrder.size())));
            eval.WindowAt(stops, window);
            eval.Search(window, playedLines, r);
            if (r.HasLineWin() && !r.HasScatterWin() && r.jackPotType == JackPotType::None) return stops;
        }
        return {};
    }
    // The lines whose renderer runs its endless flash.
    int FlashingLines() {
        int n = 0;
        for (auto& line : lines->Lines()) {
            SlotLineRenderer* r = line ? line->Renderer() : nullptr;
            if (!r) continue;
            for (auto& t : SimpleTween::tweenObjects)
                if (t && !t->IsFree && t->IsCycled && t->target.get() == &r->gameObject()) {
                    ++n;
                    break;
                }
        }
        return n;
    }

    // The lines some part of which is drawn.
    int VisibleLines() const {
        int n = 0;
        for (auto& line : lines->Lines()) {
            SlotLineRenderer* r = line ? line->Renderer() : nullptr;
            if (!r) continue;
            for (Renderer* part : r->gameObject().GetComponentsInChildren<Renderer>())
                if (part->isActiveAndEnabled()) {
                    ++n;
                    break;
                }
        }
        return n;
    }

    SlotController* slot = nullptr;
    SlotControls* controls = nullptr;
    LinesController* lines = nullptr;
};

const SceneCheck kRows[] = {
    {"lucky_sevens", "RulesPages", &ShippedScenesTable::RulesPages},
    {"gem_cavern", "RulesPages", &ShippedScenesTable::RulesPages},
    {"cosmic_ways", "RulesPages", &ShippedScenesTable::RulesPages},
    {"lucky_sevens", "SpinsLeftLabel", &ShippedScenesTable::SpinsLeftLabel},
    {"gem_cavern", "SpinsLeftLabel", &ShippedScenesTable::SpinsLeftLabel},
    {"cosmic_ways", "SpinsLeftLabel", &ShippedScenesTable::SpinsLeftLabel},
    {"lucky_sevens", "HistorySymbols", &ShippedScenesTable::HistorySymbols},
    {"gem_cavern", "HistorySymbols", &ShippedScenesTable::HistorySymbols},
    {"cosmic_ways", "HistorySymbols", &ShippedScenesTable::HistorySymbols},
    // Cosmic Ways plays all 243 ways: no tabs, no line count to change.
    {"lucky_sevens", "LineTabs", &ShippedScenesTable::LineTabsBesideTheirLines},
    {"gem_cavern", "LineTabs", &ShippedScenesTable::LineTabsBesideTheirLines},
    {"lucky_sevens", "NoFlashingLineAfterALineChange", &ShippedScenesTable::NoFlashingLineAfterALineChange},
    {"gem_cavern", "NoFlashingLineAfterALineChange", &ShippedScenesTable::NoFlashingLineAfterALineChange},
    {"lucky_sevens", "CommandLine", &ShippedScenesTable::CommandLine},
    {"gem_cavern", "CommandLine", &ShippedScenesTable::CommandLine},
    {"cosmic_ways", "CommandLine", &ShippedScenesTable::CommandLine},
    {"lobby", "CommandLine", &ShippedScenesTable::CommandLine},
    {"gallery", "CommandLine", &ShippedScenesTable::CommandLine},
    {"none", "BareSceneOption", &ShippedScenesTable::BareSceneOption},
    {"cosmic_ways", "NoWebOfWays", &ShippedScenesTable::NoWebOfWays},
    // Cosmic Ways has no LINES buttons; the controls check scene's line count can change.
    {"lucky_sevens", "LineButtons", &ShippedScenesTable::LineButtons},
    {"gem_cavern", "LineButtons", &ShippedScenesTable::LineButtons},
    {"controls", "LineButtons", &ShippedScenesTable::LineButtons},
    {"gem_cavern", "LampRowVisible", &ShippedScenesTable::LampRowVisible},
};

TEST_P(ShippedScenesTable, PassesItsCheck) {
    const SceneCheck& row = GetParam();
    (this->*row.run)(row.scene);
}

INSTANTIATE_TEST_SUITE_P(Rows, ShippedScenesTable, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<SceneCheck>& info) {
                             return std::string(info.param.scene) + "_" + info.param.name;
                         });

}  // namespace
}  // namespace Tarvo
