/*
 * Checks the effects a symbol plays when it wins (blink, scale pulse, jump and frame animation)
 * and the base they share. Show puts an effect object under the tile, configures it and runs a
 * frame, and the effect then finds its symbol and machine above it in the hierarchy. The tests let
 * game time run past the effect's end, or cancel or destroy it midway, and check that the symbol
 * looks as before and that no clone is left.
 */
#include <gtest/gtest.h>

#include "effects/SpriteSequence.h"
#include "platform/engine/HeadlessGame.h"
#include "slot/reels/SlotSymbol.h"
#include "slot/winshow/WinJumpBehavior.h"
#include "slot/winshow/WinJumpTargets.h"
#include "slot/winshow/WinSpriteBlinkBehavior.h"
#include "slot/winshow/WinSpriteScaleBehavior.h"
#include "slot/winshow/WinSpriteSeqAnimBehavior.h"

namespace Tarvo {
namespace {

// Stands for the machine: a component that can be placed above the tile and that also offers the
// jump targets. A target that was not set is returned as null.
class Targets : public Component, public WinJumpTargets {
public:
    Ref<Transform> top, bottom;
    Transform* TopJumpTarget() const override { return top.get(); }
    Transform* BottomJumpTarget() const override { return bottom.get(); }
};

class Effects : public ::testing::Test {
protected:
    void SetUp() override {
        // The counter is static and outlives a test, so the exact sorting orders expected below
        // depend on this reset.
        WinSymbolBehavior::AddSortingOrder = 0;
        game.world().BeginBatch();
        machine = &game.Spawn<Targets>("Machine");
        icon.iconSprite = std::make_shared<Sprite>();
        GameObject& tile = game.CreateObject("Tile", &machine->transform());
        // A scale other than 1 shows whether an effect restores the symbol's own scale or just
        // sets it to 1.
        tile.transform().SetLocalScale({0.8f, 0.8f, 1});
        auto& sr = tile.AddComponent<SpriteRenderer>();
        sr.sortingOrder = 20;
        symbol = &tile.AddComponent<SlotSymbol>();
        symbol->SetIcon(&icon, 0);
        game.world().EndBatch();
        game.RunFrames(1);
    }
    // The effect copied onto the tile, as a symbol does when it shows a win.
    template <class E, class Configure>
    E& Show(Configure configure) {
        game.world().BeginBatch();
        auto& e = game.CreateObject("Effect", &symbol->transform()).AddComponent<E>();
        // Runs before the batch ends, so the effect has its settings and extra components before
        // its first frame.
        configure(e);
        game.world().EndBatch();
        game.RunFrames(1);
        return e;
    }
    template <class E>
    E& Show() {
        return Show<E>([](E&) {});
    }

    HeadlessGame game{0.01f};
    SlotIcon icon;
    Targets* machine = nullptr;
    SlotSymbol* symbol = nullptr;
};

TEST_F(Effects, SortingOrdersCountUpAndThe101stWrapsToZero) {
    // The counter is raised before it is returned, so the first value after the reset is 1.
    for (int i = 1; i <= 100; ++i) ASSERT_EQ(WinSymbolBehavior::GetNextAddSortingOrder(), i);
    EXPECT_EQ(WinSymbolBehavior::GetNextAddSortingOrder(), 0);
}

TEST_F(Effects, EffectFindsItsSymbolAndFallsBackWithoutOne) {
    auto& e = Show<WinSymbolBehavior>();
    EXPECT_EQ(e.Symbol(), symbol);
    EXPECT_EQ(e.SymbolSortingOrder(), 20);
    EXPECT_EQ(e.SymbolSprite(), icon.iconSprite);
    EXPECT_EQ(e.Slot(), machine);
    // With no symbol above it, the effect uses its own default order of 7 and has neither symbol
    // nor machine.
    auto& loose =
        game.Spawn<WinSymbolBehavior>("Loose", [](WinSymbolBehavior& w) { w.defaultSortingOrder = 7; });
    game.RunFrames(1);
    EXPECT_EQ(loose.Symbol(), nullptr);
    EXPECT_EQ(loose.SymbolSortingOrder(), 7);
    EXPECT_EQ(loose.Slot(), nullptr);
}

TEST_F(Effects, BlinkTakesHalfASecondPerBlinkAndAtLeastOne) {
    struct Case {
        int count;
        float seconds;
    };
    // A count of 0 is raised to one blink, which takes 0.5 s; three blinks take 1.5 s.
    for (const Case& c : {Case{0, 0.5f}, Case{3, 1.5f}}) {
        auto& blink = Show<WinSpriteBlinkBehavior>([&](WinSpriteBlinkBehavior& b) {
            b.count = c.count;
            b.gameObject().AddComponent<SpriteRenderer>();
        });
        // The counter is not reset between the two cases: the symbol's 20 plus 1 gives 21, then 20
        // plus 2 gives 22.
        EXPECT_EQ(blink.GetComponent<SpriteRenderer>()->sortingOrder, 21 + (c.count == 0 ? 0 : 1));
        // Both cases stop about 0.23 s into their last blink: 0.5 - 0.27 = 0.23, and 1.5 - 0.27 =
        // 1.23, two blinks later. The 0.3 s further on then passes the end by 0.03 s.
        game.RunFor(c.seconds - 0.27f);
        EXPECT_TRUE(blink.IsPlaying()) << c.count;
        EXPECT_LT(blink.GetComponent<SpriteRenderer>()->color.a, 1);
        game.RunFor(0.3f);
        EXPECT_FALSE(blink.IsPlaying()) << c.count;
        EXPECT_FLOAT_EQ(blink.GetComponent<SpriteRenderer>()->color.a, 1);
        Destroy(&blink.gameObject());
    }
}

TEST_F(Effects, BlinkWithoutASpriteDoesNothing) {
    auto& blink = Show<WinSpriteBlinkBehavior>();
    EXPECT_FALSE(blink.IsPlaying());
}

TEST_F(Effects, ScalePulsesAndCancelMidPulseRestoresTheSymbol) {
    auto& scale = Show<WinSpriteScaleBehavior>();
    game.RunFor(0.1f);
    EXPECT_GT(symbol->transform().localScale().x, 0.8f);
    Destroy(&scale.gameObject());  // the symbol ends its win
    game.RunFrames(1);
    EXPECT_EQ(symbol->transform().localScale(), (Vector3{0.8f, 0.8f, 1}));
    // A pulse that outlived its effect would change the scale again during this second.
    game.RunFor(1);
    EXPECT_EQ(symbol->transform().localScale(), (Vector3{0.8f, 0.8f, 1}));
}

TEST_F(Effects, ScaleEndsOnTheSymbolsOwnScale) {
    Show<WinSpriteScaleBehavior>();
    game.RunFor(1);
    EXPECT_EQ(symbol->transform().localScale(), (Vector3{0.8f, 0.8f, 1}));
}

TEST_F(Effects, JumpFliesACloneToTheTopThenTheBottomAndDropsIt) {
    GameObject& top = game.CreateObject("Top");
    top.transform().SetPosition({0, 5, 0});
    GameObject& bottom = game.CreateObject("Bottom");
    bottom.transform().SetPosition({0, -5, 0});
    // The targets are set before Show, because the jump starts in the frame that Show runs and
    // makes no clone without them.
    machine->top = &top.transform();
    machine->bottom = &bottom.transform();
    auto& jump = Show<WinJumpBehavior>();
    Ref<GameObject> clone = jump.Clone();
    ASSERT_TRUE(clone);
    EXPECT_EQ(clone->GetComponent<SpriteRenderer>()->sprite, icon.iconSprite);
    // By 0.7 s the clone has arrived at the top target. At 1.3 s the second leg is over as well
    // and the clone is gone.
    game.RunFor(0.7f);
    EXPECT_NEAR(clone->transform().position().y, 5, 0.01);
    game.RunFor(0.6f);
    EXPECT_FALSE(clone);
}

TEST_F(Effects, JumpWithoutTargetsDoesNothingAndCancelRemovesTheClone) {
    auto& idle = Show<WinJumpBehavior>();
    EXPECT_EQ(idle.Clone(), nullptr);
    Destroy(&idle.gameObject());
    GameObject& target = game.CreateObject("Target");
    machine->top = &target.transform();
    // One target serves both ends, since this part is about cancelling and not about the path.
    machine->bottom = &target.transform();
    auto& jump = Show<WinJumpBehavior>();
    Ref<GameObject> clone = jump.Clone();
    // Still on the first leg, so the clone exists and Cancel has something to remove.
    game.RunFor(0.3f);
    jump.Cancel();
    game.RunFrames(1);
    EXPECT_FALSE(clone);
}

TEST_F(Effects, SequenceAnimationHidesTheSymbolUntilTheWinEnds) {
    auto& anim = Show<WinSpriteSeqAnimBehavior>([](WinSpriteSeqAnimBehavior& a) {
        a.gameObject().AddComponent<SpriteRenderer>();
        auto& seq = a.gameObject().AddComponent<SpriteSequence>();
        seq.frames = {std::make_shared<Sprite>(), std::make_shared<Sprite>()};
        // Keeps the sequence from starting by itself, so isPlaying below shows that the effect
        // started it.
        seq.playOnAwake = false;
    });
    // The symbol's own renderer is off while the effect's renderer draws in its place, one order
    // above it.
    EXPECT_FALSE(symbol->sR()->enabled());
    EXPECT_TRUE(anim.GetComponent<SpriteSequence>()->isPlaying());
    EXPECT_EQ(anim.GetComponent<SpriteRenderer>()->sortingOrder, 21);
    symbol->DestroyWinObject();  // not this copy: the symbol shows again all the same
    EXPECT_TRUE(symbol->sR()->enabled());
}

}  // namespace
}  // namespace Tarvo
