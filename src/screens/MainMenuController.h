#pragma once
#include "platform/engine/Core.h"

namespace Tarvo {

// The main menu's marker: scenes name it, nothing more.
class MainMenuController : public Component {};

}  // namespace Tarvo
