/*
 * Checks how a catalogue finds and buys its products: lookup by exact id in list order, buttons
 * wired to a purchase, and products gathered by type. The first tests fill the lists in code and
 * record the name of the product whose purchase event was raised. The last one reads the lists
 * from scene JSON, where the events are bound to a component on the store's own object and change
 * the player's coins. In both, the store runs a frame before its buttons are clicked.
 */
#include "store/Purchaser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/HeadlessGame.h"
#include "player/SlotPlayer.h"

namespace Tarvo {
namespace {

ShopThingDataReal CatalogueProduct(std::string id, std::string name,
                                   RealShopType type = RealShopType::Coins) {
    ShopThingDataReal p;
    p.kProductID = std::move(id);
    p.name = std::move(name);
    p.shopType = type;
    return p;
}

// A catalogue with a hole, an id in two lists, ids differing in case and an empty id.
struct PurchaserCatalogue : ::testing::Test {
    HeadlessGame game;
    std::vector<std::string> bought;
    std::vector<Subscription> listeners;
    Purchaser* store = nullptr;
    void SetUp() override {
        // The lists are filled in the spawn callback, so they are complete before the frame in
        // which the store wires its buttons.
        store = &game.Spawn<Purchaser>("Store", [this](Purchaser& s) {
            s.consumable = {std::nullopt, CatalogueProduct("pack", "Consumable pack"),
                            CatalogueProduct("Pack", "Capital pack")};
            s.nonConsumable = {CatalogueProduct("pack", "Second pack"), CatalogueProduct("", "Nameless")};
            s.subscriptions = {CatalogueProduct("sub", "Subscription", RealShopType::DealCoins)};
            // Listens to every product present and skips the hole. The name is recorded rather
            // than the id, since two products share the id "pack" and only the name tells which
            // one was bought.
            for (auto* list : {&s.consumable, &s.nonConsumable, &s.subscriptions})
                for (auto& p : *list)
                    if (p)
                        listeners.push_back(
                            p->PurchaseEvent.AddListener([this, name = p->name] { bought.push_back(name); }));
        });
        game.RunFrames(1);
    }
};

TEST_F(PurchaserCatalogue, LooksUpByOrdinalIdInListOrder) {
    const struct {
        const char* id;
        const char* name;  // nullptr: not found
    } cases[] = {{"pack", "Consumable pack"},
                 {"Pack", "Capital pack"},
                 {"PACK", nullptr},
                 {"sub", "Subscription"},
                 {"", nullptr},
                 {"nothing", nullptr}};
    // "pack" stands in two lists and the consumable one is found first. The empty id finds
    // nothing, although the product "Nameless" carries it.
    for (const auto& c : cases) {
        auto* p = store->GetProductById(c.id);
        if (!c.name) {
            EXPECT_EQ(p, nullptr) << c.id;
        } else {
            ASSERT_NE(p, nullptr) << c.id;
            EXPECT_EQ(p->name, c.name);
        }
    }
}

TEST_F(PurchaserCatalogue, EveryWiredButtonBuysItsOwnProductAndTheEmptyIdIsNotWired) {
    store->subscriptions[0]->clickEvent.Invoke();
    store->nonConsumable[0]->clickEvent.Invoke();  // same id as the consumable: the consumable wins
    // The second entry is the product with the empty id.
    EXPECT_EQ(store->nonConsumable[1]->clickEvent.Listeners(), 0u);
    EXPECT_EQ(bought, (std::vector<std::string>{"Subscription", "Consumable pack"}));
    store->BuyProductID("missing");
    // An unknown id raises no event, so the two names from the clicks are still all there is.
    EXPECT_EQ(bought.size(), 2u);
}

TEST_F(PurchaserCatalogue, DealProductsAreGatheredByType) {
    auto deals = store->ProductsOfType(RealShopType::DealCoins);
    ASSERT_EQ(deals.size(), 1u);
    EXPECT_EQ(deals[0]->kProductID, "sub");
}

}  // namespace
}  // namespace Tarvo

namespace Tarvo {
namespace {

// The catalogue as scene data holds it: holes in the lists, each pack's purchase bound to
// PurchaseEvents.AddCoins with its coins.
TEST(PurchaserSceneData, PacksReadFromSceneDataCreditTheirBoundCoins) {
    HeadlessGame game;
    auto& player = game.Spawn<SlotPlayer>("Player", [](SlotPlayer& p) { p.defCoinsCount = 100; });
    // Builds one product as scene data: its purchase event calls AddCoins on the object itself,
    // with the coins as the argument.
    auto pack = [](const char* id, int coins, int type) {
        return Json{
            {"name", id},
            {"kProductID", id},
            {"shopType", type},
            {"PurchaseEvent", {{{"target", "."}, {"method", "PurchaseEvents.AddCoins"}, {"arg", coins}}}}};
    };
    Json store = {{"name", "Store"},
                  {"components",
                   {{{"type", "Purchaser"},
                     {"fields",
                      {{"consumable", {nullptr, pack("small", 2500, 1)}},
                       {"subscriptions", {pack("deal", 110000, 2)}}}}},
                    {{"type", "PurchaseEvents"}}}}};
    // The store comes from a template here, so its lists and event bindings are read from the JSON
    // and not set by the test.
    auto* catalogue = Template::FromJson("Store", store).InstantiateAs<Purchaser>();
    ASSERT_TRUE(catalogue);
    game.RunFrames(1);
    // The null entry keeps its place as an empty slot, so "small" stays at index 1.
    ASSERT_EQ(catalogue->consumable.size(), 2u);
    EXPECT_FALSE(catalogue->consumable[0]);
    catalogue->consumable[1]->clickEvent.Invoke();
    // 100 + 2500 from the bound argument; the deal pack below adds 110000 more, which makes
    // 112600.
    EXPECT_EQ(player.Coins(), 2600);
    catalogue->GetProductById("deal")->clickEvent.Invoke();
    EXPECT_EQ(player.Coins(), 112600);
    // Only "deal" was written with shopType 2, which reads back as DealCoins.
    ASSERT_EQ(catalogue->ProductsOfType(RealShopType::DealCoins).size(), 1u);
}

}  // namespace
}  // namespace Tarvo
