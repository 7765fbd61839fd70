/*
 * Runs a reel frame by frame in a headless game and checks that what its probes read agrees with
 * the strip at the stop it reports. ReelFixture fills the strip with 0, 1, 2 and so on unless a
 * test replaces it, so a symbol read is also a strip position. A spin is started, frames run until
 * the reel rests, and Window is compared with Expected. The drum's angle, top sector and tile
 * writes are followed as well, since the right symbols could also show on a drum resting between
 * two slots.
 */
#include "slot/reels/SlotGroupBehavior.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/input/BoxCollider2D.h"
#include "platform/render/RenderClip.h"
#include "slot/reels/ReelFixture.h"

namespace Tarvo {
namespace {

using test::ReelFixture;

std::string Show(const std::vector<int>& v) {
    std::string s;
    for (int x : v) s += std::to_string(x) + " ";
    return s;
}

// How far the drum's actual turn is from the nearest tile slot, degrees.
float OffGrid(const SlotGroupBehavior& reel) {
    float a = reel.TilesGroup()->localEulerAngles().x;
    float apt = reel.AnglePerTileDeg();
    // fmod keeps the sign of the angle, so a negative remainder is first shifted into the range 0
    // to apt. The nearer of the two neighbouring slots then counts: at 30 degrees a tile, 59.9
    // leaves 29.9 and gives 0.1.
    float r = std::fmod(a, apt);
    if (r < 0) r += apt;
    return std::min(r, apt - r);
}

TEST(SlotGroupBehavior, ProbesReadTheStripAtTheStopBottomRowUp) {
    struct Case {
        const char* name;
        int tiles, length, rows, multiplier;
        bool randomStart;
        std::vector<int> stops;  // -2: a random stop
    };
    const Case cases[] = {
        {"the 12-tile ring on a 30-symbol strip", 12, 30, 3, 1, false, {5, 5, 6, 29, 0}},
        {"strip shorter than the ring", 20, 7, 3, 1, false, {3, 3, 0, 6, -2, -2}},
        {"no extra turns", 30, 30, 3, 0, false, {1, 2, 2, 17, 0, -2, -2, -2}},
        {"two extra turns, four rows", 30, 100, 4, 2, true, {99, -2, -2, -2}},
        {"five rows, strip shorter than the ring", 16, 11, 5, 1, false, {10, 4, 4, -2, -2, -2}},
        {"the smallest ring for three rows", 6, 9, 3, 1, false, {8, 2, 2, -2, -2, -2}},
        {"five rows, long strip", 30, 64, 5, 0, true, {-2, -2, -2, -2, -2}},
        {"four rows, strip as long as the ring", 16, 16, 4, 1, false, {8, 0, 15, -2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReelFixture f;
        auto& reel = f.Build(c.tiles, c.length, c.rows, c.multiplier,
                             [&](SlotGroupBehavior& g) { g.randomStartPosition = c.randomStart; });
        ASSERT_TRUE(reel.IsBuilt());
        EXPECT_EQ(f.Window(), f.Expected(reel.CurrOrderPosition())) << "after building";
        for (int stop : c.stops) {
            // Drawn from the fixture's generator, which starts from a fixed seed, so a failing
            // stop can be met again on the next run.
            if (stop == -2) stop = f.random.Range(0, c.length);
            // Both have to be read before the spin, which moves them on.
            int before = reel.CurrOrderPosition(), top = reel.TopSector();
            ASSERT_TRUE(f.Spin(stop)) << "stop " << stop;
            EXPECT_EQ(reel.CurrOrderPosition(), stop);
            EXPECT_EQ(f.Window(), f.Expected(stop)) << "stop " << stop << ", shows " << Show(f.Window());
            // The reel turns forward to its stop, and a stop equal to the current one takes a
            // whole strip: from 5 to 5 on 30 symbols d is 30, not 0. An extra turn adds the strip
            // length again, so from 0 to 5 with one extra turn 35 tiles pass, and the top sector
            // goes from 2 to 37 % 12 = 1.
            int d = stop > before ? stop - before : c.length + stop - before;
            EXPECT_EQ(reel.TopSector(), (top + d + c.length * c.multiplier) % reel.TileCount())
                << "tiles turned";
            EXPECT_LT(OffGrid(reel), 1e-3f);
        }
    }
}

TEST(SlotGroupBehavior, TheSpecExampleTurnsThirtyFiveTilesAndOneTileWithoutExtraTurns) {
    ReelFixture f;
    auto& reel = f.Build(12, 30, 3, 1);
    EXPECT_EQ(f.Window(), (std::vector<int>{0, 1, 2}));
    int writes = 0;
    // Subscribed after Build, so nothing written while building is counted.
    auto count = reel.TileWrittenEvent.Subscribe([&](int) { ++writes; });
    ASSERT_TRUE(f.Spin(5));
    EXPECT_EQ(f.Window(), (std::vector<int>{5, 6, 7}));
    EXPECT_EQ(reel.TopSector(), (2 + 35) % 12);
    // Tiles 3..11 already show strip positions 3..11 and are kept; the writer fills positions 12..39 (the
    // ring two tiles past the new top row) as they pass behind the drum.
    EXPECT_EQ(writes, 39 - 11);

    // Takes effect from the next spin: without extra turns the way from 5 to 6 is a single tile.
    reel.spinSpeedMultiplier = 0;
    ASSERT_TRUE(f.Spin(6));
    EXPECT_EQ(reel.TopSector(), (2 + 35 + 1) % 12);
    EXPECT_EQ(f.Window(), (std::vector<int>{6, 7, 8}));
    // the current position again: one whole strip, same symbols
    ASSERT_TRUE(f.Spin(6));
    // The reel stood at 6 already, so it went the full 30 positions: 68 % 12 = 8.
    EXPECT_EQ(reel.TopSector(), (2 + 35 + 1 + 30) % 12);
    EXPECT_EQ(f.Window(), (std::vector<int>{6, 7, 8}));
    // stops outside the strip count modulo its length
    ASSERT_TRUE(f.Spin(-3));
    EXPECT_EQ(reel.CurrOrderPosition(), 27);
    ASSERT_TRUE(f.Spin(32));
    EXPECT_EQ(f.Window(), (std::vector<int>{2, 3, 4}));
}

TEST(SlotGroupBehavior, NoTileChangesItsSymbolWhileItCanBeSeen) {
    ReelFixture f;
    auto& reel = f.Build(12, 40, 4, 1);
    // Each drawn frame: which tiles show in the window (its rows and half a tile beyond), and with what.
    struct Look {
        std::vector<bool> seen;
        std::vector<int> symbol;
    };
    auto look = [&] {
        Look l;
        for (int i = 0; i < 12; ++i) {
            // The tile's place on the ring plus the turn of the drum, brought to within 180
            // degrees of the front so that whole turns drop out of the comparison.
            float a =
                std::remainder(reel.StartAngleDeg() + i * reel.AnglePerTileDeg() + reel.DrumAngle(), 360.0f);
            // With 12 tiles a step is 30 degrees and the four rows are centred at -45, -15, 15 and
            // 45, so the window ends at 60 either way. A tile centred at 75 just touches that
            // edge, which makes -75 to 75 the range in which part of it can show.
            l.seen.push_back(a > reel.StartAngleDeg() - reel.AnglePerTileDeg() &&
                             a < reel.StartAngleDeg() + reel.WindowSize() * reel.AnglePerTileDeg());
            l.symbol.push_back(reel.Tile(i)->IconID);
        }
        return l;
    };
    int writes = 0, changedInView = 0;
    auto watch = reel.TileWrittenEvent.Subscribe([&](int) { ++writes; });
    for (int i = 0; i < 40; ++i) {
        int done = 0;
        f.Start(f.random.Range(0, 40), done, {0.8f, 0.1f, 0.15f, 10, 10});
        Look before = look();
        for (int frame = 0; frame < 300 && reel.IsSpinning(); ++frame) {
            f.game.RunFrames(1);
            Look now = look();
            // A change counts when the tile was in view in both frames. A tile seen in just one of
            // them may have been written while it was out of view.
            for (int t = 0; t < 12; ++t)
                changedInView += before.seen[t] && now.seen[t] && before.symbol[t] != now.symbol[t];
            before = now;
        }
        ASSERT_EQ(done, 1);
    }
    // Without this, the zero below would also hold for a reel that rewrote no tiles at all.
    EXPECT_GT(writes, 100);
    EXPECT_EQ(changedInView, 0);
}

TEST(SlotGroupBehavior, TwoThousandSpinsRestOnTheTileGrid) {
    ReelFixture f;
    // The strip is no multiple of the ring (37 = 30 + 7), so the drum comes to rest on changing
    // sectors, and a rounding error has 2000 spins in which to build up.
    auto& reel = f.Build(30, 37, 3, 1);
    reel.addRotateTime = 0.01f;
    float worst = 0;
    for (int i = 0; i < 2000; ++i) {
        int stop = f.random.Range(0, 37);
        ASSERT_TRUE(f.Spin(stop, {0.05f, 0, 0.02f, 7, 9})) << "spin " << i;
        worst = std::max(worst, OffGrid(reel));
        // The window is read on spins 0, 250 and so on up to 1750, and once more at the end; the
        // angle is measured after every spin.
        if (i % 250 == 0) {
            ASSERT_EQ(f.Window(), f.Expected(stop)) << "spin " << i;
        }
    }
    EXPECT_LT(worst, 1e-3f);
    EXPECT_EQ(f.Window(), f.Expected(reel.CurrOrderPosition()));
}

TEST(SlotGroupBehavior, CancelSnapsToTheTileShownWithoutCallbackAndTheNextSpinLands) {
    ReelFixture f;
    // 14 tiles give steps of 360 / 14 = 25.71 degrees, so the snap cannot get by with whole
    // degrees.
    auto& reel = f.Build(14, 25, 3, 1);
    for (int trial = 0; trial < 30; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        int done = 0;
        f.Start(f.random.Range(0, 25), done, {0.5f, 0.2f, 0.2f, 8, 8});
        f.game.RunFrames(f.random.Range(1, 45));  // the spin takes 50 frames or more
        reel.CancelRotation();
        EXPECT_FALSE(reel.IsSpinning());
        // One more second of frames would bring out a motion that outlived the cancel, or a late
        // callback.
        f.game.RunFrames(60);
        EXPECT_LT(OffGrid(reel), 1e-3f);
        // The position need not be the stop that was asked for: it is that of the tile snapped to,
        // and it has to agree with the window.
        EXPECT_EQ(f.Window(), f.Expected(reel.CurrOrderPosition())) << "a held reel is paid on what it shows";
        int stop = f.random.Range(0, 25);
        ASSERT_TRUE(f.Spin(stop));
        EXPECT_EQ(done, 0) << "the cancelled spin never calls back";
        EXPECT_EQ(f.Window(), f.Expected(stop));
    }
}

TEST(SlotGroupBehavior, ASecondSpinCancelsTheFirst) {
    ReelFixture f;
    auto& reel = f.Build(30, 30, 3, 1);
    int first = 0, second = 0;
    f.Start(10, first);
    // 15 frames are 0.25 seconds, less than the 0.4 seconds of the main stage alone, so the second
    // start finds the drum in motion.
    f.game.RunFrames(15);
    f.Start(20, second);
    ASSERT_TRUE(f.RunUntilRest());
    // The first callback is dropped, not postponed: the reel is at rest by now and it still has
    // not been called.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(f.Window(), f.Expected(20));
    EXPECT_LT(OffGrid(reel), 1e-3f);
}

TEST(SlotGroupBehavior, RecurTurnsEndWithTheWholeTurnInWhichTheStopArrives) {
    ReelFixture f;
    auto& reel = f.Build(12, 30, 3, 0);
    int done = 0;
    // A stop of -1 leaves the target open, and the reel keeps turning until SetNextOrder names
    // one. Other negative stops, such as -3, are counted back from the end of the strip instead.
    f.Start(-1, done, {0.5f, 0.1f, 0.1f, 5, 5});
    EXPECT_EQ(reel.NextOrderPosition(), -1);
    f.game.RunFor(1.7f);  // past three whole turns
    ASSERT_TRUE(reel.IsSpinning());
    reel.SetNextOrder(7);
    reel.SetNextOrder(3);  // ignored: the stop is known
    EXPECT_EQ(reel.NextOrderPosition(), 7);
    f.game.RunFor(0.1f);
    EXPECT_TRUE(reel.IsSpinning()) << "the turn under way is finished first";
    ASSERT_TRUE(f.RunUntilRest());
    EXPECT_EQ(done, 1);
    EXPECT_EQ(f.Window(), f.Expected(7));
    EXPECT_LT(OffGrid(reel), 1e-3f);
}

TEST(SlotGroupBehavior, RandomStartShowsTheStripFromThereAsASpinWould) {
    for (int seed = 1; seed <= 12; ++seed) {
        // The fixture installs its own seeded generator and removes it when it is destroyed, so a
        // start position depends on the seed alone and not on earlier rounds of the loop.
        ReelFixture f(static_cast<std::uint64_t>(seed));
        auto& reel = f.Build(10, 23, 4, 1, [](SlotGroupBehavior& g) { g.randomStartPosition = true; });
        EXPECT_EQ(reel.CurrOrderPosition(), reel.NextOrderPosition());
        EXPECT_EQ(f.Window(), f.Expected(reel.CurrOrderPosition())) << "seed " << seed;
        ASSERT_TRUE(f.Spin(4));
        EXPECT_EQ(f.Window(), f.Expected(4)) << "seed " << seed;
    }
}

TEST(SlotGroupBehavior, TheFirstTileSitsInTheBottomRowOfACentredWindow) {
    // The bottom row lies (rows - 1) / 2 tiles below the centre, and 30 tiles make steps of 12
    // degrees: -12, -18 and -24 for 3, 4 and 5 rows.
    for (auto [rows, tiles] : {std::pair{3, -1.0f}, {4, -1.5f}, {5, -2.0f}}) {
        ReelFixture f;
        auto& reel = f.Build(30, 30, rows);
        EXPECT_FLOAT_EQ(reel.StartAngleDeg(), tiles * 12) << rows << " rows";
        EXPECT_FLOAT_EQ(reel.Radius(), DrumGeometry::Radius(3.48f, 30));
        auto* clip = reel.GetComponent<RenderClip>();
        ASSERT_TRUE(clip) << "the reel draws through its window";
        // Half the angle the window spans, rows x 12 / 2, so 18 degrees for three rows. The clip
        // height is the chord over the full angle and thus reaches the outer edges of the end
        // rows, not just their centres.
        float r = reel.Radius(), half = rows * 6.0f * kDeg2Rad;
        EXPECT_NEAR(clip->size.y, 2 * r * std::sin(half), 1e-3f);
    }
}

TEST(SlotGroupBehavior, BaseLinkAlignsTheBottomRowWithTheLastProbe) {
    ReelFixture f;
    auto& reel = f.Build(30, 30, 3, 1, [](SlotGroupBehavior& g) { g.baseLink = true; });
    float r = reel.Radius();
    // Probes are listed top row first, so the last one is the bottom probe, at height -r sin 12.
    // The arcsine of height over radius brings back its angle of -12 degrees, the same as in a
    // centred window.
    EXPECT_NEAR(reel.StartAngleDeg(), std::asin(-r * std::sin(12 * kDeg2Rad) / r) * kRad2Deg, 1e-3f);

    ReelFixture far;
    LogCapture log;
    auto& off = far.Build(30, 30, 3, 1, [](SlotGroupBehavior& g) { g.baseLink = true; });
    // This far down the height exceeds the radius, and no angle has such a sine, so the reel logs
    // the problem and falls back to the centred -12.
    off.rayCasters.back()->transform().SetLocalPosition({0, -100, 0});
    // The start angle is worked out while building, so the moved probe counts once the cylinder is
    // created again.
    off.CreateSlotCylinder(far.icons, 30, ReelFixture::Tile());
    EXPECT_TRUE(log.Contains("Base Rc position out of reel radius"));
    EXPECT_FLOAT_EQ(off.StartAngleDeg(), -12);
}

TEST(SlotGroupBehavior, BadDataIsLoggedOnceAndSpinsStillCallBack) {
    struct Case {
        const char* name;
        // Runs after the fixture has filled the strip and before the cylinder is created, so the
        // reel is built from the spoiled data.
        std::function<void(SlotGroupBehavior&)> spoil;
        int tiles;
        const char* logged;
        bool builds;
    };
    // A broken strip leaves the reel unbuilt, while a ring that is too small is enlarged: 3 rows
    // need at least 3 + 3 = 6 tiles, so 4 becomes 6 and the reel works.
    const Case cases[] = {
        {"empty strip", [](SlotGroupBehavior& g) { g.symbOrder.clear(); }, 12,
         "reel Reel: symbOrder is empty", false},
        {"id past the symbols", [](SlotGroupBehavior& g) { g.symbOrder[4] = 99; }, 12,
         "reel Reel: symbOrder[4] = 99 is no symbol", false},
        {"negative id", [](SlotGroupBehavior& g) { g.symbOrder[0] = -1; }, 12, "reel Reel: symbOrder[0] = -1",
         false},
        {"ring smaller than the window", [](SlotGroupBehavior&) {}, 4,
         "reel Reel: tileCount = 4 is too few for 3 rows; 6 tiles are made", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReelFixture f;
        LogCapture log;
        auto& reel = f.Build(c.tiles, 10, 3, 1, c.spoil);
        EXPECT_TRUE(log.Contains(c.logged)) << log.All();
        EXPECT_EQ(reel.IsBuilt(), c.builds);
        int done = 0;
        f.Start(3, done);
        f.RunUntilRest();
        EXPECT_EQ(done, 1) << "the spin cycle never waits on a broken reel";
        if (c.builds) {
            EXPECT_EQ(reel.TileCount(), 6);
            EXPECT_EQ(f.Window(), f.Expected(3));
        }
    }
    ReelFixture f;
    LogCapture log;
    auto& reel = f.game.Spawn<SlotGroupBehavior>("Reel");
    // The strip is valid for the single icon passed below, so the template without a SlotSymbol is
    // what keeps the reel from being built.
    reel.symbOrder = {0};
    reel.CreateSlotCylinder(std::vector<SlotIcon>(1), 12,
                            Template::FromJson("Plain", Json::parse(R"({"name": "Plain"})")));
    EXPECT_TRUE(log.Contains("the tile template 'Plain' has no SlotSymbol")) << log.All();
    EXPECT_FALSE(reel.IsBuilt());
}

TEST(SlotGroupBehavior, TilesBlurOnlyWhileFastAndOnlyWithABlurredSprite) {
    ReelFixture f;
    auto& reel = f.Build(12, 12, 3, 1);
    auto sharp = std::make_shared<Sprite>(), blurred = std::make_shared<Sprite>(),
         alone = std::make_shared<Sprite>();
    for (int i = 0; i < 12; ++i) {
        // Even symbols have both pictures, odd ones just a sharp one. Strip and ring are both 12
        // long, so six tiles show each kind.
        f.icons[static_cast<size_t>(i)].iconSprite = i % 2 ? alone : sharp;
        if (i % 2 == 0) f.icons[static_cast<size_t>(i)].iconBlur = blurred;
    }
    // The pictures were set after the first build, so the tiles are made again from the changed
    // icons.
    reel.CreateSlotCylinder(f.icons, 12, ReelFixture::Tile());
    f.game.RunFrames(2);
    auto sprites = [&] {
        int shownBlur = 0, shownSharp = 0, shownAlone = 0;
        for (int i = 0; i < 12; ++i) {
            SpritePtr s = reel.Tile(i)->sR()->sprite;
            shownBlur += s == blurred, shownSharp += s == sharp, shownAlone += s == alone;
        }
        return std::vector<int>{shownBlur, shownSharp, shownAlone};
    };
    EXPECT_EQ(sprites(), (std::vector<int>{0, 6, 6})) << "sharp at rest";
    int done = 0;
    f.Start(6, done, {2.0f, 0.1f, 0.1f, 5, 5});
    f.game.RunFor(1.0f);  // mid-run: the drum's front moves far faster than 10 units a second
    EXPECT_GT(reel.Tile(0)->speed, SlotSymbol::kBlurSpeed);
    EXPECT_EQ(sprites(), (std::vector<int>{6, 0, 6})) << "blurred where a blurred picture exists";
    ASSERT_TRUE(f.RunUntilRest());
    // A tile's speed comes from how far it moves between frames, so it takes frames at rest for
    // the speed to drop and the sharp picture to return.
    f.game.RunFrames(2);
    EXPECT_EQ(sprites(), (std::vector<int>{0, 6, 6})) << "sharp again once it rests";

    // The threshold itself, on a tile moved by hand at 8 and at 12 units a second.
    for (auto [unitsPerSecond, blur] : {std::pair{8.0f, false}, {12.0f, true}}) {
        SlotSymbol* t = reel.Tile(3);
        // Icon 0 has a blurred picture; with an odd icon the tile would keep its single picture at
        // either speed.
        t->SetIcon(&f.icons[0], 0);
        f.game.RunFrames(1);
        for (int i = 0; i < 3; ++i) {
            // A frame lasts 1/60 second, so the step is the speed divided by 60: 12 units a second
            // are 0.2 units a frame.
            t->transform().SetPosition(t->transform().position() + Vector3{unitsPerSecond / 60, 0, 0});
            f.game.RunFrames(1);
        }
        EXPECT_EQ(t->ShowsBlur(), blur) << unitsPerSecond;
        EXPECT_EQ(t->sR()->sprite, blur ? blurred : sharp);
    }
}

TEST(SlotGroupBehavior, ScatterSearchAndProbesPassOverOtherColliders) {
    ReelFixture f;
    auto& reel = f.Build(12, 12, 3, 1,
                         [](SlotGroupBehavior& g) { g.symbOrder = {4, 1, 4, 2, 3, 0, 5, 6, 7, 8, 9, 10}; });
    // a line button over the middle row, nearer the camera than the tiles
    auto& cover = f.game.Spawn<BoxCollider2D>("Line button");
    cover.size = {5, 1};
    // The middle row's probe meets this collider before the tile and has to carry on to the tile
    // behind it.
    cover.transform().SetPosition({0, 0, -2});
    std::vector<SlotSymbol*> found;
    // The strip begins 4, 1, 4 and the reel stands at 0, so symbol 4 shows in the bottom and top
    // rows and is found twice.
    EXPECT_TRUE(reel.HasSymbolInAnyRayCaster(4, found));
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->IconID, 4);
    // Symbol 5 is on the strip but outside the three rows shown. The search must also empty the
    // list, which still holds the two tiles found before.
    EXPECT_FALSE(reel.HasSymbolInAnyRayCaster(5, found));
    EXPECT_TRUE(found.empty());
    EXPECT_EQ(f.Window(), (std::vector<int>{4, 1, 4}));
}

TEST(SlotGroupBehavior, StatisticsOfTheStrip) {
    ReelFixture f;
    auto& reel = f.game.Spawn<SlotGroupBehavior>("Reel");
    reel.symbOrder = {0, 0, 1, 2};
    // Symbol 0 fills 2 of 4 positions, hence 0.5. An icon that is not on the strip gets 0 and
    // keeps its place in the list.
    EXPECT_EQ(reel.GetReelSymbHitPropabilities(std::vector<SlotIcon>(4)),
              (std::vector<float>{0.5f, 0.25f, 0.25f, 0}));
    EXPECT_TRUE(reel.GetReelSymbHitPropabilities({}).empty());
    reel.symbOrder = {4, 5, 6};
    reel.CreateTriples();
    ASSERT_EQ(reel.triples.size(), 3u);
    // A window of three starts at each strip position and wraps past the end: from position 2 it
    // reads 6, 4, 5.
    const std::vector<std::vector<int>> windows = {{4, 5, 6}, {5, 6, 4}, {6, 4, 5}};
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(reel.triples[k].ordering, windows[k]);
        EXPECT_EQ(reel.triples[k].number, 2);
    }
    Triple any = reel.GetRandomTriple();
    EXPECT_NE(std::find(windows.begin(), windows.end(), any.ordering), windows.end());
    LogCapture log;
    EXPECT_EQ(reel.OrderTostring(), "0) 4; 1) 5; 2) 6");
    EXPECT_TRUE(log.Contains("0) 4; 1) 5; 2) 6"));
}

}  // namespace
}  // namespace Tarvo
