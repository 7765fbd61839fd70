/*
 * Each click raises a count that goes to the log even when no label or sound is set.
 */
#include "gallery/GalleryClickCounter.h"

namespace Tarvo {

void GalleryClickCounter::Count_Click() {
    ++clicks_;
    if (label) label->text = "Clicks: " + std::to_string(clicks_);
    if (clickSound) clickSound->Play();
    Log::Write("gallery: button clicked, clicks = " + std::to_string(clicks_));
}

TARVO_COMPONENT(GalleryClickCounter);

}  // namespace Tarvo
