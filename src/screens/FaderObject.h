#pragma once
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Tarvo {

// One object of a fading window: its image and text (either may be absent) and what they looked like when
// captured. An object with both keeps each one's own alpha.
class FaderObject {
public:
    Ref<Image> image;
    Ref<Text> text;
    Ref<GameObject> gOb;
    float initAlpha = 1;  // the text's when there is a text, else the image's
    bool isInitActiv = true;
    float currAlpha = 1;

    explicit FaderObject(GameObject& go);

    void SetAlpha(float alpha);
    // Alpha = the captured alpha x k, for the image and the text each.
    void SetAlphaK(float k);
    void SetActive(bool activity);
    void SetInitState();
    float GetCurrAlpha() const { return currAlpha; }

private:
    float imageAlpha_ = 1;
    float textAlpha_ = 1;
};

}  // namespace Tarvo
