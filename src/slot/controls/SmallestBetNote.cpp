/*
 * Works out the smallest bet once, at Start, then checks the player's coins against it on each
 * update.
 */
#include "slot/controls/SmallestBetNote.h"

#include "platform/system/Log.h"
#include "player/SlotPlayer.h"
#include "slot/controls/BetChoice.h"
#include "slot/maths/MachineFile.h"

namespace Tarvo {

TARVO_COMPONENT(SmallestBetNote);

void SmallestBetNote::Start() {
    std::string error;
    const auto machine = MachineFile::Load(machineFile, &error);
    if (!machine) {
        Log::Write("SmallestBetNote: " + error);
        return;
    }
    smallest_ = BetChoice::Smallest(static_cast<int>(machine->payLines.size()), machine->minLines);
}

std::string SmallestBetNote::Note(std::int64_t coins) const {
    // A failed load leaves smallest_ at 0, which keeps the note empty. With a smallest bet of 20,
    // 19 coins give the note and 20 do not.
    if (smallest_ <= 0 || coins >= smallest_) return "";
    return "You need " + std::to_string(smallest_) + " coins to play";
}

void SmallestBetNote::Update() {
    const SlotPlayer* player = SlotPlayer::Instance();
    if (!label || !player) return;
    const std::string note = Note(player->Coins());
    if (label->text != note) label->text = note;
}

}  // namespace Tarvo
