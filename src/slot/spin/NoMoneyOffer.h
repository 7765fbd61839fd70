#pragma once
#include <optional>
#include <string>

#include "platform/engine/Core.h"
#include "slot/controls/BetChoice.h"

namespace Tarvo {

class SlotController;
class SlotControls;

// What a player can do when a spin is refused for coins: after the refusal's own message, a window offers
// the highest bet the coins still pay (one press sets it and spins), says how long until the daily bonus
// and the daily free spin, and leads to the shop (in the lobby, where the shop lives).
class NoMoneyOffer : public Component {
public:
    Ref<SlotController> slot;
    Ref<SlotControls> controls;
    Template windowPrefab;  // a message window with yes (the bet), no (the shop) and cancel (close)
    std::string shopWindow = "ShopWindow";
    // The reward controllers' timers as they store them (read here when the controllers are in another
    // scene).
    std::string dailyTimer = "dailyrewardmodern";
    std::string dailyDueKey = "dailyrewardduemodern";
    std::string dailySpinTimer = "dailySpinTimer";

    static void Fields(FieldList<NoMoneyOffer>& f) {
        f("slot", &NoMoneyOffer::slot)("controls", &NoMoneyOffer::controls)(
            "windowPrefab", &NoMoneyOffer::windowPrefab)("shopWindow", &NoMoneyOffer::shopWindow)(
            "dailyTimer", &NoMoneyOffer::dailyTimer)("dailyDueKey", &NoMoneyOffer::dailyDueKey)(
            "dailySpinTimer", &NoMoneyOffer::dailySpinTimer);
    }

    // The window's text for a player with `coins` facing the panel as it is.
    std::string OfferText(std::int64_t coins, const std::optional<BetChoice>& bet) const;
    std::string DailyBonusWait() const;
    std::string DailySpinWait() const;
    // The yes answer: the bet set, then the spin.
    void TakeBet(const BetChoice& bet);
    // The no answer: the lobby, which opens its shop.
    void GoToShop();

    void Start() override;
    void OnDestroy() override;

private:
    Routine Offer();
    Subscription onRefused_;
    RoutineHandle offering_ = 0;
};

}  // namespace Tarvo
