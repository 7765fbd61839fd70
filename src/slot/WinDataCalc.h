#pragma once
#include <string>

namespace Tarvo {

// A win found by the statistics evaluation; never changed after construction.
class WinDataCalc {
public:
    WinDataCalc(int symbols, int freeSpins, int pay, int payMult)
        : symbols_(symbols), freeSpins_(freeSpins), pay_(pay), payMult_(payMult) {}

    int Symbols() const { return symbols_; }  // positions of the line that matched a real symbol
    int FreeSpins() const { return freeSpins_; }
    int Pay() const { return pay_; }
    int PayMult() const { return payMult_; }

    std::string ToString() const {
        return "Pay: " + std::to_string(pay_) + " ; FreeSpin: " + std::to_string(freeSpins_) +
               " ; PayMult: " + std::to_string(payMult_);
    }

private:
    int symbols_;
    int freeSpins_;
    int pay_;
    int payMult_ = 1;
};

}  // namespace Tarvo
