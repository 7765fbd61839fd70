#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/Text.h"
#include "screens/PopUpsController.h"
#include "slot/ledger/SpinRound.h"
#include "slot/maths/Machine.h"

namespace Tarvo {

// The machine's last rounds, newest first, one row each: when it was paid, the symbols the reels stopped
// on, the bet and lines played, and what it won.
class HistoryWindow : public PopUpsController {
public:
    std::vector<Ref<Text>> timeTexts;
    std::vector<Ref<Text>> stopsTexts;
    std::vector<Ref<Text>> betTexts;
    std::vector<Ref<Text>> linesTexts;
    std::vector<Ref<Text>> winTexts;
    Ref<Text> emptyText;  // shown while the machine has no rounds yet
    std::string machine;  // whose rounds; empty: the active scene's

    static void Fields(FieldList<HistoryWindow>& f) {
        f.Inherit<PopUpsController>()("timeTexts", &HistoryWindow::timeTexts)(
            "stopsTexts", &HistoryWindow::stopsTexts)("betTexts", &HistoryWindow::betTexts)(
            "linesTexts", &HistoryWindow::linesTexts)("winTexts", &HistoryWindow::winTexts)(
            "emptyText", &HistoryWindow::emptyText)("machine", &HistoryWindow::machine);
    }
    static void Methods(MethodList<HistoryWindow>& m) { BindMethods(m); }

    void RefreshWindow() override;
    void Show(const std::vector<SpinRound>& rounds);

    // One row's cells as the window writes them.
    struct Row {
        std::string time, stops, bet, lines, win;
    };
    // `utcOffsetSeconds`: how far local time runs ahead of UTC at that moment.
    static Row RowOf(const SpinRound& round, std::int64_t utcOffsetSeconds);
    // Per reel, the symbol id at its stop (the bottom row); -1 where the machine has no such reel.
    static std::vector<int> SymbolsAtStops(const Machine& machine, const std::vector<int>& stops);

private:
    // The small pictures of one row's symbols, laid over its stops cell; false when they cannot be drawn
    // (no machine in the scene, or a symbol without a picture), and the strip positions stay as text.
    bool ShowSymbols(Text* cell, const std::vector<SpritePtr>& pictures);
};

}  // namespace Tarvo
