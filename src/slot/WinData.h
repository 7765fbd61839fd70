#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace Tarvo {

class SlotSymbol;

// A win found in the live game: one per winning pay line, one for a scatter win. Never changed after
// construction. The symbols belong to the reels; a win only points at them.
class WinData {
public:
    WinData(std::vector<Ref<SlotSymbol>> symbols, int freeSpins, int pay, int payMult, int freeSpinsMult,
            std::shared_ptr<Event<>> lineEvent)
        : symbols_(std::move(symbols)),
          freeSpins_(freeSpins),
          pay_(pay),
          payMult_(payMult),
          freeSpinsMult_(freeSpinsMult),
          winEvent_(std::move(lineEvent)) {}

    const std::vector<Ref<SlotSymbol>>& Symbols() const { return symbols_; }
    int FreeSpins() const { return freeSpins_; }
    int Pay() const { return pay_; }
    int PayMult() const { return payMult_; }
    int FreeSpinsMult() const { return freeSpinsMult_; }
    // The matched row's event; may be empty.
    const std::shared_ptr<Event<>>& WinEvent() const { return winEvent_; }

    std::string ToString() const {
        return "Pay: " + std::to_string(pay_) + " ; FreeSpin: " + std::to_string(freeSpins_) +
               " ; PayMult: " + std::to_string(payMult_) +
               " ; FreeSpinsMult: " + std::to_string(freeSpinsMult_);
    }

private:
    std::vector<Ref<SlotSymbol>> symbols_;
    int freeSpins_;
    int pay_;
    int payMult_;
    int freeSpinsMult_;
    std::shared_ptr<Event<>> winEvent_;
};

}  // namespace Tarvo
