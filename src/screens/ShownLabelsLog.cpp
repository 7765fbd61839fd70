/*
 * Feeds each live label to Watch every frame, which restarts a timer when the text changes and
 * logs the text once it has held long enough.
 */
#include "screens/ShownLabelsLog.h"

#include "platform/engine/Time.h"
#include "platform/system/Log.h"

namespace Tarvo {

TARVO_COMPONENT(ShownLabelsLog);

void ShownLabelsLog::Update() {
    // Both lists share seen_: with 2 texts and 3 meshes, the meshes use slots 2 to 4.
    seen_.resize(texts.size() + textMeshes.size());
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (Text* t = texts[i].get()) Watch(i, *t, t->text);
    for (std::size_t i = 0; i < textMeshes.size(); ++i)
        if (TextMesh* t = textMeshes[i].get()) Watch(texts.size() + i, *t, t->text);
}

void ShownLabelsLog::Watch(std::size_t i, const Component& label, const std::string& text) {
    Seen& s = seen_[i];
    if (!s.any || s.text != text) {
        s.text = text;
        s.held = 0;
        s.any = true;
        return;
    }
    s.held += Time::unscaledDeltaTime();
    // The second test logs a steady text once, not every frame; since logged starts empty, a label
    // that is blank from the start is not written.
    if (s.held < holdTime || s.logged == s.text) return;
    s.logged = s.text;
    Log::Write("shown: " + label.gameObject().name + " = " + text);
}

}  // namespace Tarvo
