/*
 * Keeps an object's uniform scale in step with the screen's aspect ratio. SetScale clamps the
 * inputs, stops if neither they nor the screen size changed since the last pass, and otherwise
 * stores them and lets BaseScale compute and apply the scale. That early stop is what makes
 * calling it every frame cheap.
 */
#include "screens/SceneScaler.h"

#include <algorithm>
#include <sstream>

#include "platform/engine/Transform.h"
#include "platform/render/Screen.h"
#include "platform/system/Log.h"

namespace Tarvo {

TARVO_COMPONENT(SceneScaler);

void SceneScaler::SetScale() {
    Height_Width = std::clamp(Height_Width, 0.0f, 1.0f);
    additionalScale = std::clamp(additionalScale, 0.0f, 1.0f);
    // The lower bound also keeps BaseScale from dividing by zero.
    baseRatio = std::clamp(baseRatio, 0.3f, 2.5f);
    int w = Screen::width();
    int h = Screen::height();
    // A minimised window has no size: keep the last scale rather than divide by zero.
    if (w <= 0 || h <= 0) return;
    if (w == width && h == height && baseRatio == baseRatioOld && Height_Width == Height_WidthOld &&
        additionalScale == additionalScaleOld)
        return;
    width = w;
    height = h;
    baseRatioOld = baseRatio;
    Height_WidthOld = Height_Width;
    additionalScaleOld = additionalScale;
    currRatio = static_cast<float>(w) / static_cast<float>(h);
    BaseScale();
    if (debug) {
        std::ostringstream line;
        line << "width: " << width << " ; height: " << height << " ;baseW/baseH: " << baseRatio
             << "currW/currH: " << currRatio << " ;scale: " << sc;
        Log::Write(line.str());
    }
}

void SceneScaler::BaseScale() {
    sc = currRatio / baseRatio;
    // Height_Width blends between no correction and the full ratio: a 1080x1920 screen (0.5625)
    // against 0.75 gives 0.75, and at Height_Width 0.5 that becomes 1 - 0.25 * 0.5 = 0.875.
    sc = (1 + (sc - 1) * Height_Width) * additionalScale;
    transform().SetLocalScale(Vector3{sc, sc, sc});
}

}  // namespace Tarvo
