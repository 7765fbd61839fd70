/*
 * Holds the settings a scene's scale is computed from, beside the copies of the last pass that let
 * the per-frame SetScale skip unchanged input.
 */
#pragma once
#include "platform/engine/Core.h"
#include "screens/LerpScale.h"

namespace Tarvo {

// Fits a scene to the screen's aspect ratio: the scale follows width/height against the design ratio.
class SceneScaler : public Component {
public:
    float baseRatio = 0.75f;
    // Starts below the 0.3 that SetScale clamps baseRatio to, so the first pass with a real screen
    // size counts as a change.
    float baseRatioOld = 0;
    // From 0 (ignore the aspect ratio) to 1 (follow it fully).
    float Height_Width = 1;
    float Height_WidthOld = 1;
    float additionalScale = 1;
    float additionalScaleOld = 1;
    bool useLerpScale = false;
    LerpScale lerpScale_0_5;
    float currRatio = 0;
    int width = 0;
    int height = 0;
    float sc = 1;
    bool debug = false;

    static void Fields(FieldList<SceneScaler>& f) {
        f("baseRatio", &SceneScaler::baseRatio)("Height_Width", &SceneScaler::Height_Width)(
            "additionalScale", &SceneScaler::additionalScale)("useLerpScale", &SceneScaler::useLerpScale)(
            "debug", &SceneScaler::debug);
    }

    void SetScale();
    // Relies on currRatio and the clamped inputs that SetScale prepares.
    void BaseScale();
    void Start() override { SetScale(); }
    void Update() override { SetScale(); }
};

}  // namespace Tarvo
