#pragma once
#include <string>

#include "platform/engine/Core.h"

namespace Tarvo {

class GuiController;

// The whole of the scene a second game on a save file shows instead of the lobby: why it cannot play, in a
// window whose close button ends the game. It touches no store.
class AlreadyRunningNotice : public Component {
public:
    Ref<GuiController> gui;
    static void Fields(FieldList<AlreadyRunningNotice>& f);

    static std::string& Text();  // set by the program before the scene loads

    void Start() override;
};

}  // namespace Tarvo
