#pragma once
#include "platform/audio/AudioSource.h"
#include "platform/engine/Core.h"
#include "platform/ui/Text.h"

namespace Tarvo {

// Counts the check scene's button clicks on a label and in the log, with a click sound. The button's
// onClick is bound to Count_Click in scene data.
class GalleryClickCounter : public Component {
public:
    Ref<Text> label;
    Ref<AudioSource> clickSound;

    static void Fields(FieldList<GalleryClickCounter>& f) {
        f("label", &GalleryClickCounter::label)("clickSound", &GalleryClickCounter::clickSound);
    }
    static void Methods(MethodList<GalleryClickCounter>& m) {
        m("Count_Click", &GalleryClickCounter::Count_Click);
    }
    void Count_Click();
    int clicks() const { return clicks_; }

private:
    int clicks_ = 0;
};

}  // namespace Tarvo
