/*
 * Keeps one drawing pass for the whole process: Install replaces it, Draw runs it unless it is
 * empty.
 */
#include "platform/render/ScreenOverlay.h"

namespace Tarvo {
namespace {

ScreenOverlay::Pass& Installed() {
    static auto* pass = new ScreenOverlay::Pass();
    return *pass;
}

}  // namespace

void ScreenOverlay::Install(Pass pass) { Installed() = std::move(pass); }

void ScreenOverlay::Draw(DrawContext& ctx) {
    if (Installed()) Installed()(ctx);
}

}  // namespace Tarvo
