/*
 * Builds a standalone SVG picture of a sampling run as a string and leaves writing it to the
 * caller. Draw first settles the y range from the run's trace and the exact return, then makes two
 * functions, x and y, that turn spins and percentages into positions for the grid, labels and
 * curves alike. Elements are added from back to front, since SVG paints later ones over earlier
 * ones.
 */
#include "SvgPlot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Tarvo {

namespace {
std::string Num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}
}  // namespace

std::string SvgPlot::Draw(const std::string& title, const SampleRun& run,
                          std::optional<double> exactPercent) {
    const double w = 800, h = 450, left = 70, right = 20, top = 40, bottom = 50;
    // At least 10, so the logarithm that x divides by is never below 1, even for a run of one
    // spin.
    const double maxSpins = std::max<double>(10, static_cast<double>(run.spins));
    // the y range: the exact line and the settled part of the run, with room
    double lo = exactPercent.value_or(run.ReturnPercent()), hi = lo;
    // Leaves out points from the first hundredth of the run, whose wide swings would squash the
    // rest: with 1000000 spins the range counts from 10000 on.
    for (const auto& [n, r] : run.trace)
        if (n * 100 >= run.spins) lo = std::min(lo, r), hi = std::max(hi, r);
    // The floor of 2 keeps hi above lo for a flat run, which y needs for its division. A range of
    // 90 to 110 gets 5 on both sides: 85 to 115.
    const double pad = std::max(2.0, (hi - lo) * 0.25);
    lo -= pad;
    hi += pad;
    // Counts below 1 are taken as 1, as the logarithm of 0 has no finite value. With 10000 spins,
    // 100 lands halfway: 70 + 710 * 2 / 4 = 425.
    auto x = [&](double n) {
        return left + (w - left - right) * std::log10(std::max(1.0, n)) / std::log10(maxSpins);
    };
    // SVG's y grows downwards, hence the 1 - ...: hi lands at 40 and lo at 400. Values outside the
    // range are held at the edge.
    auto y = [&](double r) {
        return top + (h - top - bottom) * (1 - (std::clamp(r, lo, hi) - lo) / (hi - lo));
    };

    std::string s = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Num(w) + "\" height=\"" + Num(h) +
                    "\" font-family=\"DejaVu Sans, sans-serif\" font-size=\"12\">\n";
    s += "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
    s += "<text x=\"" + Num(left) + "\" y=\"24\" font-size=\"15\">" + title + "</text>\n";
    // axes and a grid line per power of ten and per few percent
    s += "<g stroke=\"#dddddd\">\n";
    for (double p = 1; p <= maxSpins; p *= 10) {
        s += "<line x1=\"" + Num(x(p)) + "\" y1=\"" + Num(top) + "\" x2=\"" + Num(x(p)) + "\" y2=\"" +
             Num(h - bottom) + "\"/>\n";
    }
    // The largest power of ten that fits at least twice into the range: 85 to 115 gives 10, with
    // lines at 90, 100 and 110.
    const double stepY = std::pow(10, std::floor(std::log10((hi - lo) / 2)));
    for (double v = std::ceil(lo / stepY) * stepY; v <= hi; v += stepY)
        s += "<line x1=\"" + Num(left) + "\" y1=\"" + Num(y(v)) + "\" x2=\"" + Num(w - right) + "\" y2=\"" +
             Num(y(v)) + "\"/>\n";
    s += "</g>\n<g fill=\"#444444\">\n";
    // Repeats the grid's loops so that labels meet their lines; the steps must stay the same in
    // both places.
    for (double p = 1; p <= maxSpins; p *= 10)
        s += "<text x=\"" + Num(x(p)) + "\" y=\"" + Num(h - bottom + 16) + "\" text-anchor=\"middle\">" +
             std::to_string(static_cast<long long>(p)) + "</text>\n";
    for (double v = std::ceil(lo / stepY) * stepY; v <= hi; v += stepY)
        s += "<text x=\"" + Num(left - 6) + "\" y=\"" + Num(y(v) + 4) + "\" text-anchor=\"end\">" + Num(v) +
             "</text>\n";
    s += "<text x=\"" + Num((w + left) / 2) + "\" y=\"" + Num(h - 12) +
         "\" text-anchor=\"middle\">spins played</text>\n";
    s += "<text transform=\"translate(18 " + Num((h + top) / 2) +
         ") rotate(-90)\" text-anchor=\"middle\">return, %</text>\n";
    s += "</g>\n";
    if (exactPercent) {
        s += "<line x1=\"" + Num(left) + "\" y1=\"" + Num(y(*exactPercent)) + "\" x2=\"" + Num(w - right) +
             "\" y2=\"" + Num(y(*exactPercent)) +
             "\" stroke=\"#c0392b\" stroke-width=\"2\" stroke-dasharray=\"8 5\"/>\n";
        s += "<text x=\"" + Num(w - right) + "\" y=\"" + Num(y(*exactPercent) - 6) +
             "\" text-anchor=\"end\" fill=\"#c0392b\">exact " + Num(*exactPercent) + " %</text>\n";
    }
    s += "<polyline fill=\"none\" stroke=\"#1f5fbf\" stroke-width=\"1.5\" points=\"";
    // The early points left out of the range are still drawn, flattened onto the edge by y where
    // they overshoot.
    for (const auto& [n, r] : run.trace) s += Num(x(static_cast<double>(n))) + "," + Num(y(r)) + " ";
    s += "\"/>\n";
    const auto [clo, chi] = run.Ci95();
    s += "<text x=\"" + Num(left + 8) + "\" y=\"" + Num(top + 14) + "\" fill=\"#1f5fbf\">sampled " +
         Num(run.ReturnPercent()) + " % (95 %: " + Num(clo) + " to " + Num(chi) + ")</text>\n";
    s += "</svg>\n";
    return s;
}

}  // namespace Tarvo
