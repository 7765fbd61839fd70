/*
 * Loads scenes and templates from JSON that the tests write into a temporary asset root, then
 * checks the objects that come out. The fixture points Assets at a fresh directory before a test
 * body runs and clears the roots before deleting it. The tests write their files, create a
 * HeadlessGame, load or instantiate, and look the results up in the game's world. Vault and Prize
 * give the loader something to fill: plain values, a list of nested records, references to objects
 * and components, and a template.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/HeadlessGame.h"

namespace Tarvo {
namespace {

// A nested record rather than a component. An empty {} in a "prizes" list keeps these
// initialisers, so it reads as "none" with 10 coins.
struct Prize {
    std::string name = "none";
    int coins = 10;
    static void Fields(FieldList<Prize>& f) { f("name", &Prize::name)("coins", &Prize::coins); }
};

class Vault : public Component {
public:
    int maxLineBet = 20;  // the default a designer gets when scene data leaves it out
    float speed = 1.5f;
    bool debug = false;
    std::vector<Prize> prizes;
    Ref<Vault> partner;
    Ref<GameObject> door;
    Template coinTemplate;
    // Binds the JSON keys to members. A key has to match exactly, case included: "maxLinebet" is
    // reported as unknown instead of leaving maxLineBet quietly at 20.
    static void Fields(FieldList<Vault>& f) {
        f("maxLineBet", &Vault::maxLineBet)("speed", &Vault::speed)("debug", &Vault::debug)("prizes",
                                                                                            &Vault::prizes);
        f("partner", &Vault::partner)("door", &Vault::door)("coinTemplate", &Vault::coinTemplate);
    }
    // Raises zero and negative bets to 1 and leaves larger ones alone, so -5 from scene data
    // becomes 1.
    void OnValidate() override { maxLineBet = std::max(maxLineBet, 1); }
    // Records whether partner was already set at this moment. Looking at partner after the load
    // could not tell a reference resolved before Awake from one resolved later.
    void Awake() override { partnerSeenInAwake = static_cast<bool>(partner); }
    bool partnerSeenInAwake = false;
};
// The "type" key in the JSON below asks for the component by this name.
TARVO_COMPONENT(Vault);

class SceneFiles : public ::testing::Test {
protected:
    std::filesystem::path root;
    void SetUp() override {
        // The process id and the test name keep the directories of different tests and of parallel
        // test processes apart.
        root = std::filesystem::temp_directory_path() /
               ("tarvo-scenes-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(root / "scenes");
        std::filesystem::create_directories(root / "templates");
        Assets::SetRoots({root.string()});
    }
    void TearDown() override {
        // The roots are static state that outlives the fixture, so they are cleared before the
        // directory they name disappears.
        Assets::SetRoots({});
        std::filesystem::remove_all(root);
    }
    // The temporary stream closes at the end of the statement, so the text is in the file before a
    // load reads it. The directory part of rel must already exist, which SetUp ensures for scenes
    // and templates.
    void Write(const std::string& rel, const std::string& text) { std::ofstream(root / rel) << text; }
};

TEST_F(SceneFiles, DesignerValuesReadByNameWithDefaultsValidationAndReferences) {
    // Bank refers to Other, which comes later in the file, so the reference can only be resolved
    // once the later object exists. "Bank/Door" is a path from the scene root, and it must find
    // Door even though Door is inactive.
    Write("scenes/lobby.json", R"({"objects": [
        {"name": "Bank", "position": [1, 2, 3], "components": [
            {"type": "Vault", "fields": {"maxLineBet": -5, "prizes": [{"name": "gold", "coins": 500}, {}],
                                         "partner": "Other", "door": "Bank/Door"}}],
         "children": [{"name": "Door", "active": false}]},
        {"name": "Other", "components": [{"type": "Vault"}]}]})");
    HeadlessGame game;
    ASSERT_EQ(SceneManager::LoadSceneNow("lobby"), "");
    auto* bank = game.world().Find("Bank");
    ASSERT_NE(bank, nullptr);
    auto* v = bank->GetComponent<Vault>();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->maxLineBet, 1) << "validation clamps what the designer set";
    EXPECT_FLOAT_EQ(v->speed, 1.5f) << "absent fields keep their defaults";
    ASSERT_EQ(v->prizes.size(), 2u);
    EXPECT_EQ(v->prizes[0].coins, 500);
    EXPECT_EQ(v->prizes[1].name, "none");
    EXPECT_TRUE(v->partnerSeenInAwake) << "references resolve before anything awakes";
    EXPECT_EQ(v->partner.get(), game.world().Find("Other")->GetComponent<Vault>());
    ASSERT_TRUE(v->door);
    EXPECT_FALSE(v->door->activeSelf());
    EXPECT_EQ(bank->transform().position(), (Vector3{1, 2, 3}));
    EXPECT_EQ(game.world().activeScene().name(), "lobby");
}

// Runs a table of broken scenes through the loader. Each message must lead to the exact spot, for
// example A.components[0].Vault.prizes[0].coins for a bad value inside a list, and a failed load
// must leave the active scene without root objects.
TEST_F(SceneFiles, BadDataFailsWithAMessageNamingFileAndField) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {R"({"objects": [{"name": "A", "components": [{"type": "NoSuchThing"}]}]})",
         "scenes/bad.json: A.components[0]: unknown component type 'NoSuchThing'"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Vault", "fields": {"maxLineBet": "many"}}]}]})",
         "scenes/bad.json: A.components[0].Vault.maxLineBet: expected a whole number, got string"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Vault", "fields": {"maxLinebet": 3}}]}]})",
         "unknown field 'maxLinebet'"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Vault", "fields": {"partner": "Nowhere"}}]}]})",
         "A.components[0].Vault.partner: no object at 'Nowhere'"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Vault", "fields": {"prizes": [{"coins": 1.5}]}}]}]})",
         "A.components[0].Vault.prizes[0].coins: expected a whole number, got 1.5"},
        {R"({"objects": [{"name": "A", "colour": 3}]})", "scenes/bad.json: A: unknown key 'colour'"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Vault", "fields": {"coinTemplate": "Gone"}}]}]})",
         "templates/Gone.json not found"},
        {R"({"objects": [ {"name": )", "scenes/bad.json: broken JSON"},
    };
    // The same file name is rewritten on each pass and the game is new, so a load must read the
    // current text and starts with nothing from the pass before.
    for (const auto& c : cases) {
        Write("scenes/bad.json", c.text);
        HeadlessGame game;
        std::string error = SceneManager::LoadSceneNow("bad");
        // Looks for a fragment, because some entries give only the part of the message that
        // matters to them.
        EXPECT_NE(error.find(c.expected), std::string::npos) << "got: " << error;
        EXPECT_TRUE(game.world().activeScene().rootObjects().empty())
            << "nothing half-built is left: " << c.text;
    }
    HeadlessGame game;
    EXPECT_NE(SceneManager::LoadSceneNow("missing").find("scenes/missing.json: not found"),
              std::string::npos);
}

// Follows a background load through its two stages: progress stops at 0.9 while activation is
// disallowed, then one frame after it is allowed the scenes are swapped.
TEST_F(SceneFiles, BackgroundLoadHoldsActivationAt0_9) {
    Write("scenes/lobby.json", R"({"objects": [{"name": "Lobby"}]})");
    Write("scenes/fruit.json", R"({"objects": [{"name": "Reels", "components": [{"type": "Vault"}]}]})");
    // Build indices follow the order of this list: lobby is 0 and fruit is 1, the index loaded
    // below.
    SceneManager::SetBuildList({"lobby", "fruit"});
    HeadlessGame game;
    ASSERT_EQ(SceneManager::LoadSceneNow("lobby"), "");
    auto& keeper = game.CreateObject("Keeper");
    DontDestroyOnLoad(keeper);
    // A Ref turns false once its object is destroyed, so it can be tested after the swap, where a
    // raw pointer would dangle.
    Ref<GameObject> lobbyRoot = game.world().Find("Lobby");

    auto op = SceneManager::LoadSceneAsync(1);
    // Set before any frame runs, so the load cannot activate the scene first.
    op->allowSceneActivation = false;
    ASSERT_TRUE(game.RunUntil([&] { return op->progress() >= 0.9f; }));
    // Extra frames show that the load really waits at 0.9 and was not merely caught there in
    // passing.
    game.RunFrames(5);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_TRUE(lobbyRoot) << "the old scene stays while activation is held";

    op->allowSceneActivation = true;
    game.RunFrames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "fruit");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 1);
    EXPECT_FALSE(lobbyRoot);
    EXPECT_NE(game.world().Find("Keeper"), nullptr) << "DontDestroyOnLoad objects survive";
    EXPECT_NE(game.world().Find("Reels"), nullptr);
    EXPECT_EQ(SceneManager::BuildIndexOf("fruit"), 1);
    EXPECT_EQ(SceneManager::NameOfBuildIndex(0), "lobby");
    // The build list is static and would otherwise carry over into later tests.
    SceneManager::SetBuildList({});
}

// Copies a hierarchy twice, first from a template file and then from a live component, and checks
// where the references in the copies lead.
TEST_F(SceneFiles, TemplatesAndCopiesKeepInnerReferencesInsideTheCopy) {
    // Inside a template the path starts below its own root: "Shine", not "Coin/Shine".
    Write("templates/Coin.json",
          R"({"name": "Coin", "components": [{"type": "Vault", "fields": {"door": "Shine", "speed": 4}}],
                                     "children": [{"name": "Shine"}]})");
    HeadlessGame game;
    Template coin = Template::Load("Coin");
    ASSERT_TRUE(coin.valid()) << coin.error();
    auto& holder = game.CreateObject("Holder");
    Vault* a = coin.InstantiateAs<Vault>(&holder.transform());
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->door.get(), &a->transform().GetChild(0)->gameObject());
    EXPECT_EQ(a->transform().parent(), &holder.transform());

    auto& outside = game.Spawn<Vault>("Outside");
    a->partner = &outside;
    // 9 differs from both the template's 4 and the default 1.5, so finding it in the copy proves
    // that the live values were copied.
    a->speed = 9;
    // Copying one component copies its whole object with the children, which is why b has a child
    // of its own for door to point to.
    Vault* b = Instantiate(*a);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(b, a);
    EXPECT_FLOAT_EQ(b->speed, 9);
    EXPECT_EQ(b->door.get(), &b->transform().GetChild(0)->gameObject())
        << "inner reference points into the copy";
    EXPECT_EQ(b->partner.get(), &outside) << "outer reference keeps its target";
}

}  // namespace
}  // namespace Tarvo
