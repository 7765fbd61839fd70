/*
 * Shows Text() in a message window from Start, and quits the engine once that window's close
 * button answers.
 */
#include "screens/AlreadyRunningNotice.h"

#include "platform/engine/Engine.h"
#include "screens/GuiController.h"

namespace Tarvo {

TARVO_COMPONENT(AlreadyRunningNotice);

void AlreadyRunningNotice::Fields(FieldList<AlreadyRunningNotice>& f) {
    f("gui", &AlreadyRunningNotice::gui);
}

std::string& AlreadyRunningNotice::Text() {
    // One string for the whole program; callers assign through the returned reference before Start
    // reads it.
    static std::string text = "Tarvo Slots is already running on this save. Close that game first.";
    return text;
}

void AlreadyRunningNotice::Start() {
    if (!gui) return;
    gui->ShowMessageWithCloseButton("Already running", Text(), [] {
        if (Engine* engine = Engine::Current()) engine->Quit();
    });
}

}  // namespace Tarvo
