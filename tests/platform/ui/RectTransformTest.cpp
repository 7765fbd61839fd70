#include <gtest/gtest.h>

#include "platform/engine/HeadlessGame.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/ui/RectTransform.h"

namespace Tarvo {
namespace {

// A page built inactive (a tab not shown yet) with one element the designer placed at (40, -30).
GameObject& InactivePageWithItem(HeadlessGame& game) {
    const Json page = Json::parse(R"({"name": "Page", "active": false,
        "components": [{"type": "RectTransform", "fields": {"sizeDelta": [400, 300]}}],
        "children": [{"name": "Item", "components": [{"type": "RectTransform",
            "fields": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [50, 20],
                       "anchoredPosition": [40, -30]}}]}]})");
    GameObject* go = ObjectBuilder::BuildObject(page, "page", nullptr);
    EXPECT_TRUE(go);
    game.RunFrames(1);
    return *go;
}

RectTransform& PageItem(GameObject& page) { return *page.children()[0]->GetComponent<RectTransform>(); }

// The designer's position applies when the element first wakes, unless code placed the element while it
// was still asleep: then code's position stays, whichever way it was set.
TEST(RectTransformTest, APositionSetWhileInactiveSurvivesTheFirstActivation) {
    struct Case {
        const char* how;
        void (*place)(RectTransform&);
        Vector2 expected;
    };
    const Case cases[] = {
        {"untouched", [](RectTransform&) {}, {40, -30}},
        {"anchored",
         [](RectTransform& r) {
             r.SetAnchoredPosition({120, -80});
         },
         {120, -80}},
        {"transform",
         [](RectTransform& r) {
             r.transform().SetLocalPosition({10, 5, 0});
         },
         {200 + 10, -150 + 5}},  // local (0, 0) is the page's centre, (200, -150) from its top-left
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        HeadlessGame game;
        GameObject& page = InactivePageWithItem(game);
        c.place(PageItem(page));
        page.SetActive(true);
        game.RunFrames(1);
        EXPECT_EQ(PageItem(page).anchoredPosition().x, c.expected.x);
        EXPECT_EQ(PageItem(page).anchoredPosition().y, c.expected.y);
    }
}

}  // namespace
}  // namespace Tarvo
