#include <gtest/gtest.h>

#include "platform/engine/HeadlessGame.h"

namespace Tarvo {
namespace {

class Counted : public Component {
public:
    int* destroyed = nullptr;
    void OnDestroy() override { ++*destroyed; }
};

// A component destroyed on its own leaves its object and the other components as they were (the end of
// the frame once read it again after freeing it).
TEST(ComponentDestroy, AComponentAloneGoesAtTheEndOfTheFrame) {
    HeadlessGame game;
    int destroyed = 0;
    auto& go = game.CreateObject("Tile");
    auto& first = go.AddComponent<Counted>();
    auto& second = go.AddComponent<Counted>();
    first.destroyed = second.destroyed = &destroyed;
    Ref<Counted> gone = &first, kept = &second;
    Destroy(first);
    auto& other = game.CreateObject("Other");
    Destroy(other);  // an object in the same batch
    game.RunFrames(1);
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(gone);
    EXPECT_TRUE(kept);
    EXPECT_EQ(go.components().size(), 1u);
    EXPECT_EQ(go.GetComponent<Counted>(), &second);
}

}  // namespace
}  // namespace Tarvo
