/*
 * Turns clicks on the hold buttons into a list of held reels, oldest first, and derives the bet
 * multiplier from that list's length. Each click edits the list, then a refresh writes the labels,
 * announces the multiplier and rebuilds the flag for each reel. Start must run first, since it
 * hooks up the buttons.
 */
#include "slot/controls/HoldFeature.h"

#include <algorithm>
#include <string>

namespace Tarvo {

TARVO_COMPONENT(HoldFeature);

void HoldFeature::OnValidate() { maxHold = std::max(0, maxHold); }

int HoldFeature::GetMultiplier() const {
    int n = HeldCount();
    // Five or more held reels also use betMultiplier_4.
    int m = n <= 0   ? 1
            : n == 1 ? betMultiplier_1
            : n == 2 ? betMultiplier_2
            : n == 3 ? betMultiplier_3
                     : betMultiplier_4;
    return std::max(1, m);
}

void HoldFeature::Start() {
    pressed.clear();
    holdReels.assign(holdButtons.size(), false);
    clicks_.clear();
    for (int i = 0; i < Length(); ++i)
        if (SceneButton* b = holdButtons[i].get())
            clicks_.push_back(
                b->clickEventAction.Subscribe([this, i](SceneButton&) { HoldButton_Click(i); }));
    multiplier = GetMultiplier();
    for (auto& t : multiplierText)
        if (t) t->text = std::to_string(multiplier);
}

void HoldFeature::HoldButton_Click(int index) {
    if (index < 0 || index >= Length()) return;
    if (holdReels.size() != holdButtons.size()) holdReels.assign(holdButtons.size(), false);
    SceneButton* b = holdButtons[index].get();
    bool now = b && b->Pressed;
    // Removing the index first handles a release and keeps a repeated press from listing a reel
    // twice.
    std::erase(pressed, index);
    if (now) {
        if (maxHold <= 0) {
            b->Release();
        } else {
            // With maxHold 2 and reels 0 and 3 held, pressing 1 releases 0 and leaves 3, 1.
            while (static_cast<int>(pressed.size()) >= maxHold) {
                if (SceneButton* oldest = holdButtons[pressed.front()].get()) oldest->Release();
                pressed.erase(pressed.begin());
            }
            pressed.push_back(index);
        }
    }
    Refresh();
}

void HoldFeature::Refresh() {
    multiplier = GetMultiplier();
    for (auto& t : multiplierText)
        if (t) t->text = std::to_string(multiplier);
    ChangeBetMultiplierEvent.Raise(multiplier);
    for (int i = 0; i < Length(); ++i)
        holdReels[i] = std::find(pressed.begin(), pressed.end(), i) != pressed.end();
}

}  // namespace Tarvo
