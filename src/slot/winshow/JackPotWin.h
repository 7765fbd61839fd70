#pragma once
#include <vector>

#include "audio/SlotSoundController.h"
#include "platform/engine/Core.h"
#include "platform/render/TextMesh.h"
#include "slot/winshow/JackPotController.h"

namespace Tarvo {

// A jackpot celebration, copied under the jackpot display when a jackpot is won: the amount and title
// flash, the lamps chase and the fountains throw coins until the celebration is destroyed.
class JackPotWin : public Component {
public:
    AudioClipPtr coinsClip;

    static void Fields(FieldList<JackPotWin>& f) { f("coinsClip", &JackPotWin::coinsClip); }

    void Start() override;
    void OnDestroy() override;

    void Flashing(bool flashing);
    SlotSoundController* MSound() const { return SlotSoundController::Instance(); }

    JackPotController* Controller() const { return jpController.get(); }
    TextMesh* AmountCopy() const { return jackPotAmountTemp.get(); }

private:
    Routine Fountains();

    Ref<JackPotController> jpController;
    Ref<TextMesh> jackPotTitle;
    Ref<TextMesh> jackPotAmountTemp;
    std::vector<Ref<TextMesh>> rend;
    std::vector<Color> colors;
    bool tookAmount_ = false;
};

}  // namespace Tarvo
