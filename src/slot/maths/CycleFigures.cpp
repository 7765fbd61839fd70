/*
 * Turns the integer sums of one full reel cycle into the par-sheet ratios. The sums stay whole
 * until a method converts them to double, so rounding enters only in the final division. An empty
 * optional means the sums cannot give that figure, while an empty cycle mostly yields 0.
 */
#include "slot/maths/CycleFigures.h"

#include <cmath>

namespace Tarvo {

namespace {
double D(Wide v) { return static_cast<double>(v); }
}  // namespace

CycleFigures CycleFigures::AtLineBet(int bet, bool coinsByBet, bool spinsByBet) const {
    CycleFigures f = *this;
    bet = bet < 1 ? 1 : bet;
    const Wide scale = bet / lineBet;  // from line bet 1 (or a divisor of the new one)
    f.lineBet = bet;
    if (coinsByBet) {
        f.paid = paid * scale;
        // Squares grow with the square of the bet: a win of 5 adds 25, and tripled to 15 adds 225.
        f.paidSquares = paidSquares * scale * scale;
        f.topAward = topAward * static_cast<std::int64_t>(scale);
    }
    if (spinsByBet) f.freeSpins = freeSpins * scale;
    return f;
}

double CycleFigures::SpecPayoutPercent() const {
    if (combinations == 0) return 0;
    const double n = D(combinations);
    double sum = D(spec.scatterPay) / n;
    // Only line pay is spread over the lines: 80 line and 10 scatter coins in 100 combinations on
    // 20 lines give 0.04 + 0.1, or 14 percent.
    if (spec.lines > 0) sum += D(spec.linePay) / n / spec.lines;
    return sum * 100;
}

double CycleFigures::RtpPercent() const {
    if (combinations == 0 || lines == 0) return 0;
    return D(paid) / static_cast<double>(combinations) / TotalBet() * 100;
}

double CycleFigures::FreeSpinsPerSpin() const {
    return combinations == 0 ? 0 : D(freeSpins) / static_cast<double>(combinations);
}

std::optional<double> CycleFigures::RtpWithFreeSpinsPercent() const {
    // a free spin plays like a paid one at the same lines and bet, and may earn free spins again
    if (freeSpins >= combinations && combinations > 0) return std::nullopt;
    // Sums the series 1 + q + q^2 + ...: 90 percent at q = 0.1 becomes 100.
    return RtpPercent() / (1 - FreeSpinsPerSpin());
}

std::optional<double> CycleFigures::HitFrequency() const {
    if (!joint) return std::nullopt;
    return combinations == 0 ? 0 : static_cast<double>(hits) / D(combinations);
}

std::optional<double> CycleFigures::SdPerSpin() const {
    if (!joint || paidSquares == WideTop) return std::nullopt;
    if (combinations == 0 || lines == 0) return 0;
    const double n = static_cast<double>(combinations), bet = TotalBet();
    const double mean = D(paid) / n / bet, square = D(paidSquares) / n / (bet * bet);
    // Rounding can push the variance just below 0 when wins barely vary, and sqrt would then
    // return NaN.
    return std::sqrt(std::max(0.0, square - mean * mean));
}

std::optional<double> CycleFigures::OddsOf(std::uint64_t count) const {
    if (count == 0) return std::nullopt;
    return static_cast<double>(combinations) / static_cast<double>(count);
}

}  // namespace Tarvo
