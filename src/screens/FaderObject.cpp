/*
 * Captures an object's alphas and active state at construction, then fades it by a factor or to a
 * set alpha, and can put the captured look back.
 */
#include "screens/FaderObject.h"

namespace Tarvo {

FaderObject::FaderObject(GameObject& go) : gOb(&go) {
    image = go.GetComponent<Image>();
    text = go.GetComponent<Text>();
    if (image) imageAlpha_ = image->color.a;
    if (text) textAlpha_ = text->color.a;
    initAlpha = text ? textAlpha_ : image ? imageAlpha_ : 1.0f;
    currAlpha = initAlpha;
    isInitActiv = go.activeSelf();
}

void FaderObject::SetAlpha(float alpha) {
    if (image) image->color.a = alpha;
    if (text) text->color.a = alpha;
    currAlpha = alpha;
}

void FaderObject::SetAlphaK(float k) {
    // Scaled from the captured alpha, not the current one, so repeated calls do not compound: 0.8
    // with k at 0.5 gives 0.4 each time.
    if (image) image->color.a = imageAlpha_ * k;
    if (text) text->color.a = textAlpha_ * k;
    currAlpha = initAlpha * k;
}

void FaderObject::SetActive(bool activity) {
    if (GameObject* go = gOb.get()) go->SetActive(activity);
}

void FaderObject::SetInitState() {
    SetAlphaK(1);
    SetActive(isInitActiv);
}

}  // namespace Tarvo
