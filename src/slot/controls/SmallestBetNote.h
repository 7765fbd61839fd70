#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/Core.h"
#include "platform/ui/Text.h"

namespace Tarvo {

// A lobby card's note of its machine's smallest bet, shown only while the player's coins do not pay it.
class SmallestBetNote : public Component {
public:
    std::string machineFile;  // assets/machines/NAME.json
    Ref<Text> label;

    static void Fields(FieldList<SmallestBetNote>& f) {
        f("machineFile", &SmallestBetNote::machineFile)("label", &SmallestBetNote::label);
    }

    std::int64_t SmallestBet() const { return smallest_; }
    // What the note says to a player with `coins`: empty when the smallest bet is paid.
    std::string Note(std::int64_t coins) const;

    void Start() override;
    void Update() override;

private:
    std::int64_t smallest_ = 0;
};

}  // namespace Tarvo
