#include "slot/reels/SlotSymbol.h"

#include <gtest/gtest.h>

#include "slot/reels/ReelFixture.h"
#include "slot/winshow/WinTemplateLookup.h"

namespace Tarvo {
namespace {

using test::ReelFixture;

// Stands in for the slot controller: the machine's shared win templates.
class SymbolMachine : public Component, public WinTemplateLookup {
public:
    std::vector<Ref<WinSymbolBehavior>> winSymbolBehaviors;
    WinSymbolBehavior* GetWinPrefab(std::string_view tag) const override {
        return FindWinPrefab<WinSymbolBehavior>(winSymbolBehaviors, tag);
    }
};

WinSymbolBehavior& Behaviour(HeadlessGame& game, const std::string& tag) {
    auto& b = game.Spawn<WinSymbolBehavior>("Win " + tag);
    b.winTag = tag;
    b.gameObject().SetActive(false);  // a template waits out of sight
    return b;
}

TEST(SlotSymbol, WinObjectsComeFromTheSymbolFirstThenTheMachine) {
    ReelFixture f;
    auto& machine = f.game.Spawn<SymbolMachine>("Machine");
    auto& own = Behaviour(f.game, "blink_own");
    auto& shared = Behaviour(f.game, "blink_shared");
    auto& sharedGlow = Behaviour(f.game, "glow");
    machine.winSymbolBehaviors = {&shared, &sharedGlow};
    auto& reel = f.Build(12, 12, 3);
    // Build fills f.icons, so the icon's own template can only be added after it. The cylinder is
    // then built again, with the reel already under the machine that holds the shared templates.
    reel.transform().SetParent(&machine.transform());
    f.icons[1].privateWinBehaviors = {&own};
    reel.CreateSlotCylinder(f.icons, 12, ReelFixture::Tile());
    f.game.RunFrames(1);

    SlotSymbol* tile = reel.Tile(1);
    ASSERT_EQ(tile->IconID, 1);
    struct Case {
        const char* tag;
        const WinSymbolBehavior* from;
    };
    // Part of a winTag is enough to match: "shared" finds blink_shared. "blink" fits both
    // blink_own and blink_shared, so getting blink_own shows that the symbol's list goes first.
    for (auto [tag, from] : {Case{"blink", &own}, Case{"glow", &sharedGlow}, Case{"shared", &shared}}) {
        tile->ShowWinPrefab(tag);
        ASSERT_TRUE(tile->wsb()) << tag;
        EXPECT_EQ(tile->wsb()->winTag, from->winTag) << tag;
        EXPECT_EQ(tile->wsb()->transform().parent(), &tile->transform());
        EXPECT_EQ(tile->wsb()->transform().localPosition(), Vector3{});
    }
    own.transform().SetLocalScale({0.5f, 0.5f, 1});
    tile->ShowWinPrefab("blink");
    ASSERT_TRUE(tile->wsb());
    EXPECT_EQ(tile->wsb()->transform().localScale(), (Vector3{0.5f, 0.5f, 1}))
        << "a template drawn smaller than the symbol keeps its size on the tile";
    tile->HideSymbol();
    EXPECT_FALSE(tile->sR()->enabled());
    // Taken before the next call, after which wsb() is null. No frame runs in between, so the
    // object can still be asked whether its destruction was requested.
    GameObject* shown = &tile->wsb()->gameObject();
    tile->ShowWinPrefab("nothing like it");
    EXPECT_FALSE(tile->wsb()) << "no template: nothing shows";
    EXPECT_TRUE(shown->DestroyRequested()) << "the one before goes";
    EXPECT_TRUE(tile->sR()->enabled()) << "the symbol shows again";

    auto& stars = f.game.CreateObject("Stars");
    tile->ShowParticles(true, &stars);
    GameObject* burst = tile->particles();
    ASSERT_TRUE(burst);
    EXPECT_EQ(burst->transform().parent(), tile->transform().parent());
    EXPECT_LT(Vector3::Distance(burst->transform().position(), tile->transform().position()), 1e-4f);
    tile->ShowParticles(true, &stars);
    EXPECT_EQ(tile->particles(), burst) << "one at a time";
    tile->ShowParticles(false, &stars);
    EXPECT_TRUE(burst->DestroyRequested());
    EXPECT_EQ(tile->GetSortingOrder(), 0);
    EXPECT_EQ(tile->GetSprite(), f.icons[1].iconSprite);
}

TEST(SlotGroupBehavior, SimulateAndDebugNames) {
    ReelFixture f;
    // The flags are set while the reel is spawned, before Build creates the tiles, so the first
    // tile names already carry the debug form.
    auto& reel = f.Build(12, 20, 3, 1, [](SlotGroupBehavior& g) {
        g.simulate = true;
        g.simPos = 13;
        g.debugreel = true;
    });
    EXPECT_EQ(reel.TilesGroup()->gameObject().name, "Reel(Reel)");
    EXPECT_EQ(reel.Tile(2)->gameObject().name, "Top - SlotSymbol: 02");
    LogCapture log;
    ASSERT_TRUE(f.Spin(4));
    // The spin asked for stop 4, yet the window reads 13, 14, 15 from the bottom row up.
    EXPECT_EQ(f.Window(), f.Expected(13)) << "every spin stops where the designer forces it";
    EXPECT_TRUE(log.Contains("Reel, angleX : "));
    EXPECT_TRUE(log.Contains("found: True"));
    // The "Top - " prefix has left tile 2 and moved to the tile that TopSector now gives.
    EXPECT_EQ(reel.Tile(2)->gameObject().name, "SlotSymbol: 02");
    EXPECT_EQ(reel.Tile(reel.TopSector())->gameObject().name.rfind("Top - SlotSymbol: ", 0), 0u);
}

}  // namespace
}  // namespace Tarvo
