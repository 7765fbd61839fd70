#pragma once

namespace Tarvo {

// Which setting an on/off control switches.
enum class SoundMusic : int { Sound = 0, Music = 1 };

}  // namespace Tarvo
