#pragma once
#include "platform/audio/AudioSource.h"
#include "platform/engine/Core.h"
#include "platform/render/Button.h"
#include "platform/render/Text.h"

namespace Tarvo {

// Counts the check scene's button clicks on a label and in the log, with a click sound.
class GalleryClickCounter : public Component {
public:
    Ref<Button> button;
    Ref<Text> label;
    Ref<AudioSource> clickSound;

    static void Fields(FieldList<GalleryClickCounter>& f) {
        f("button", &GalleryClickCounter::button)("label", &GalleryClickCounter::label)(
            "clickSound", &GalleryClickCounter::clickSound);
    }
    void Start() override;
    int clicks() const { return clicks_; }

private:
    Subscription onClick_;
    int clicks_ = 0;
};

}  // namespace Tarvo
