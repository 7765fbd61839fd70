#pragma once
#include "platform/engine/Core.h"

namespace Tarvo {

// What every progress bar answers to: the level bar, the loading bar and the volume segments are driven
// through this one call, so a window needs not know which bar its designer put in.
class PSlider : public Component {
public:
    virtual void SetFillAmount(float fillAmount) { (void)fillAmount; }
};

}  // namespace Tarvo
