/*
 * Keeps the design size in two file-wide ints; SetSize updates each separately, ignoring a zero or
 * negative value.
 */
#include "platform/render/Screen.h"

namespace Tarvo {
namespace {
int screenWidth = 1280;
int screenHeight = 720;
}  // namespace

int Screen::width() { return screenWidth; }
int Screen::height() { return screenHeight; }
void Screen::SetSize(int width, int height) {
    if (width > 0) screenWidth = width;
    if (height > 0) screenHeight = height;
}

}  // namespace Tarvo
