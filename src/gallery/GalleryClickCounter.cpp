#include "gallery/GalleryClickCounter.h"

namespace Tarvo {

void GalleryClickCounter::Start() {
    if (!button) return;
    onClick_ = button->onClick.Subscribe([this] {
        ++clicks_;
        if (label) label->text = "Clicks: " + std::to_string(clicks_);
        if (clickSound) clickSound->Play();
        Log::Write("gallery: button clicked, clicks = " + std::to_string(clicks_));
    });
}

TARVO_COMPONENT(GalleryClickCounter);

}  // namespace Tarvo
