#pragma once
#include <string>
#include <vector>

#include "platform/engine/Core.h"
#include "platform/ui/RectTransform.h"
#include "screens/PopUpsController.h"
#include "slot/winshow/PayLineHelper.h"

namespace Tarvo {

class LinesController;
class SpinMachine;

// What the pay-table screen draws of one pay line: its object's name (the listing order), the window probe
// it takes on each reel, its colours and its number.
struct PayLineCells {
    std::string name;
    std::vector<const Object*> probes;
    Color lineColor = Color::White();
    Color bgColor{0, 0, 1, 1};
    int number = 0;
};

// The pay-table window: pages the player turns with the arrows, one of which lists every pay line as a
// small grid.
class PayTableController : public PopUpsController {
public:
    std::vector<Ref<GameObject>> tabs;
    Template payLineHelperPrefab;
    Ref<RectTransform> payLinesGridParent;
    bool createPayLinesAuto = true;
    int currTabIndex = 0;
    float gridSpacing = 12;

    static void Fields(FieldList<PayTableController>& f) {
        f.Inherit<PopUpsController>()("tabs", &PayTableController::tabs)(
            "payLineHelperPrefab", &PayTableController::payLineHelperPrefab)(
            "payLinesGridParent", &PayTableController::payLinesGridParent)(
            "createPayLinesAuto", &PayTableController::createPayLinesAuto)(
            "currTabIndex", &PayTableController::currTabIndex)("gridSpacing",
                                                               &PayTableController::gridSpacing);
    }
    static void Methods(MethodList<PayTableController>& m) {
        BindMethods(m);
        m("NextTab_Click", &PayTableController::NextTab_Click)("PrevTab_Click",
                                                               &PayTableController::PrevTab_Click);
    }

    // Where the lines and reels come from when the window builds its grids (the machine's scene sets it).
    std::function<std::vector<PayLineCells>()> linesSource;
    std::function<std::vector<std::vector<const Object*>>()> reelsSource;
    // Both sources read from a machine's pay lines and reels, as they are when the window builds.
    void ShowLinesOf(Ref<LinesController> lines, Ref<SpinMachine> machine);

    void RefreshWindow() override;
    void NextTab_Click();
    void PrevTab_Click();
    void SetActiveTab(int index);

    // The grids of an earlier build are removed first, so opening the window again shows one set.
    void CreatePayLinesInfo();
    void CreatePayLinesInfo(std::vector<PayLineCells> lines,
                            const std::vector<std::vector<const Object*>>& reels);
    static void GetChilds(GameObject* g, std::vector<GameObject*>& gList);

    const std::vector<Ref<PayLineHelper>>& Grids() const { return grids_; }

private:
    void Page(int step);
    std::vector<Ref<PayLineHelper>> grids_;
};

}  // namespace Tarvo
