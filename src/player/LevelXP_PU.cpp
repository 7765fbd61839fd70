/*
 * Writes the account's level progress into XPValue on a window refresh; without an account the
 * text is left alone.
 */
#include "player/LevelXP_PU.h"

#include "platform/system/Format.h"
#include "player/SlotPlayer.h"

namespace Tarvo {

TARVO_COMPONENT(LevelXP_PU);

void LevelXP_PU::RefreshWindow() {
    SlotPlayer* player = SlotPlayer::Instance();
    if (player) SetTextString(XPValue.get(), Format::Custom(player->LevelProgress(), "00.0"));
}

}  // namespace Tarvo
