/*
 * Checks three lookups that turn slot data into something to show: the win prefab chosen by tag,
 * the name an icon carries, and the text of a pay line. They share no state; each test builds its
 * own icons, sprites or tagged components.
 */
#include "slot/SlotIcon.h"

#include <gtest/gtest.h>

#include "platform/engine/HeadlessGame.h"
#include "slot/PayLine.h"

namespace Tarvo {
namespace {

// Stands in for a win behaviour: all the lookup reads is its tag.
class TaggedBehaviour : public Component {
public:
    std::string winTag;
};

TEST(SlotIcon, WinPrefabIsTheFirstWhoseTagContainsTheText) {
    HeadlessGame game;
    auto& plain = game.Spawn<TaggedBehaviour>();
    plain.winTag = "blink";
    auto& longer = game.Spawn<TaggedBehaviour>();
    longer.winTag = "wild_blink_gold";
    auto& also = game.Spawn<TaggedBehaviour>();
    also.winTag = "blink_gold";
    // The null entry comes first to show that the search steps over unset slots.
    std::vector<Ref<TaggedBehaviour>> list = {nullptr, &plain, &longer, &also};
    // Both "wild_blink_gold" and "blink_gold" contain the text, so list order decides, not the
    // closer match.
    EXPECT_EQ(FindWinPrefab<TaggedBehaviour>(list, "gold"), &longer);
    EXPECT_EQ(FindWinPrefab<TaggedBehaviour>(list, "blink"), &plain);
    EXPECT_EQ(FindWinPrefab<TaggedBehaviour>(list, "Gold"), nullptr);  // ordinal: case counts
    EXPECT_EQ(FindWinPrefab<TaggedBehaviour>(std::vector<Ref<TaggedBehaviour>>{}, "blink"), nullptr);
}

TEST(SlotIcon, NameFollowsTheSpriteWhenSaved) {
    SlotIcon icon;
    EXPECT_EQ(icon.Name(), "eee");
    // The name is a stored field, refreshed from the sprite at this call; without a sprite it
    // becomes "null".
    icon.OnBeforeSerialize();
    EXPECT_EQ(icon.Name(), "null");
    icon.iconSprite = std::make_shared<Sprite>();
    icon.iconSprite->name = "cherry";
    icon.OnBeforeSerialize();
    EXPECT_EQ(icon.Name(), "cherry");
    const SlotIcon made(icon.iconSprite, {}, false);
    // Constructing with a sprite leaves the default name in place until the icon is next saved.
    EXPECT_EQ(made.Name(), "eee");
    EXPECT_FALSE(made.useWildSubstitute);
}

TEST(PayLine, NamesForThePayTableReport) {
    auto named = [](std::string n) {
        auto s = std::make_shared<Sprite>();
        s->name = std::move(n);
        return s;
    };
    std::vector<SlotIcon> icons(8);
    icons[0].iconSprite = named("bar");
    const PayLine row({0, -1, 7, 9, 0}, 1, 0);
    // Id 0 finds the "bar" sprite, -1 reads "any", and id 7 is a valid icon without a sprite,
    // hence "failed".
    EXPECT_EQ(row.Names(icons, 3), (std::vector<std::string>{"bar", "any", "failed"}));
    // Id 9 is past the eight icons but still takes up an entry, so the count stays at five.
    EXPECT_EQ(row.Names(icons, 5)->size(), 5u);
    PayLine empty;
    empty.line.clear();
    EXPECT_FALSE(empty.Names(icons, 5));

    const std::vector<SpritePtr> sprites = {named("bar"), named("bell")};
    EXPECT_EQ(PayLine({1, -1, 0, 0, 1}, 0, 0).ToString(sprites, 5), "bell;any;bar;bar;bell");
    // A row cut short keeps the separator after its last name; the full row above ends without
    // one.
    EXPECT_EQ(PayLine({1, -1, 0, 0, 1}, 0, 0).ToString(sprites, 2), "bell;any;");
    EXPECT_EQ(empty.ToString(sprites, 5), "");
}

}  // namespace
}  // namespace Tarvo
