#pragma once
#include <string>
#include <vector>

#include "platform/engine/Core.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Text.h"
#include "slot/maths/Machine.h"

namespace Tarvo {

class ControlsCheck;
class JackPotController;
class LinesController;
class PayTableController;
class WinController;

// The controls check scene's win show: a button plays a scripted win (two lines, three scatters and a mini
// jackpot) on whatever the reels show, another opens the pay table. The maths is a small machine made here
// to match the scene's nine symbols.
class WinShowCheck : public Component {
public:
    Ref<ControlsCheck> machine;
    Ref<LinesController> linesController;
    Ref<WinController> win;
    Ref<JackPotController> jackPot;
    Template jackPotWinPrefab;
    Ref<PayTableController> payTable;
    Ref<RectTransform> pricesParent;  // the pay table's page of symbol prices
    Ref<Text> rulesText;              // the page of scatter and free-spin rules
    std::vector<SpritePtr> symbolSprites;
    Ref<TextMesh> infoText;

    static void Fields(FieldList<WinShowCheck>& f);
    static void Methods(MethodList<WinShowCheck>& m) {
        m("ShowWin_Click", &WinShowCheck::ShowWin_Click)("OpenPayTable_Click",
                                                         &WinShowCheck::OpenPayTable_Click);
    }

    // The machine the scene's reels stand for.
    static Machine CheckMachine();
    // What three, four and five of `symbol` pay in a row from reel 1 (0: nothing).
    static int PriceOf(const Machine& m, int symbol, int count);
    static std::string RulesText(const Machine& m);

    void Start() override;
    void ShowWin_Click();
    void OpenPayTable_Click();
    bool Showing() const { return showing_; }

private:
    void StopWin();
    void BuildPrices();

    Machine maths_;
    Subscription closed_;
    Ref<GameObject> celebration_;
    bool showing_ = false;
    bool pricesBuilt_ = false;
    int shownLines_ = 0;
};

}  // namespace Tarvo
