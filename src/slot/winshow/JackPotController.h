#pragma once
#include <vector>

#include "effects/CoinProcAnim.h"
#include "effects/LampsController.h"
#include "platform/engine/Core.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"

namespace Tarvo {

// The jackpot display: holds what a celebration placed on it animates. It also keeps the one flashing copy
// of the amount text, so celebrations alive at the same time share it instead of each hiding the text.
class JackPotController : public Component {
public:
    Ref<TextMesh> jackPotTitle;
    Ref<TextMesh> jackPotAmount;
    std::vector<Ref<LampsController>> lamps;
    std::vector<Ref<CoinProcAnim>> coinsFountains;
    std::vector<Ref<SpriteRenderer>> winRenderers;

    static void Fields(FieldList<JackPotController>& f) {
        f("jackPotTitle", &JackPotController::jackPotTitle)(
            "jackPotAmount", &JackPotController::jackPotAmount)("lamps", &JackPotController::lamps)(
            "coinsFountains", &JackPotController::coinsFountains)("winRenderers",
                                                                  &JackPotController::winRenderers);
    }

    TextMesh* JackPotTitle() const { return jackPotTitle.get(); }
    TextMesh* JackPotAmount() const { return jackPotAmount.get(); }
    const std::vector<Ref<LampsController>>& Lamps() const { return lamps; }
    const std::vector<Ref<CoinProcAnim>>& CoinsFoutains() const { return coinsFountains; }
    const std::vector<Ref<SpriteRenderer>>& WinRenderers() const { return winRenderers; }

    // The copy of the amount text that flashes, made at the first take (the display's own text is hidden
    // meanwhile); nullptr without an amount text. Each take is matched by one release; the last release
    // destroys the copy and shows the display's text again.
    TextMesh* TakeAmountCopy();
    void ReleaseAmountCopy();
    // The copy's colour when it was made: what flashing fades from and restores.
    Color AmountColor() const { return amountColor_; }

    // The celebration's renderers stay dark until one starts.
    void Awake() override;
    void OnDestroy() override;

private:
    Ref<TextMesh> amountCopy_;
    Color amountColor_;
    int amountTakers_ = 0;
};

}  // namespace Tarvo
