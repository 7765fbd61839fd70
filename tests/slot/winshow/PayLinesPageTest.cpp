#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/SceneManager.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/render/SceneShot.h"
#include "platform/system/Random.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "slot/controls/SlotMenuController.h"
#include "slot/lines/LineBehavior.h"
#include "slot/lines/LinesController.h"
#include "slot/winshow/PayTableController.h"

namespace Tarvo {
namespace {

// A screen rectangle of an element as drawn (y down, as the picture has it).
struct DrawnBox {
    float left, top, right, bottom;
    bool Overlaps(const DrawnBox& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
    bool Inside(const DrawnBox& o) const {
        return left >= o.left && right <= o.right && top >= o.top && bottom <= o.bottom;
    }
};

DrawnBox DrawnBoxOf(const RectTransform& r, int screenHeight) {
    Vector3 c[4];
    r.GetWorldCorners(c);
    return {c[0].x, screenHeight - c[2].y, c[2].x, screenHeight - c[0].y};
}

class PayLinesPage : public SeededSceneShot {
protected:
    PayLinesPage() : SeededSceneShot(5) {}
};

// Every machine's "Pay lines" page draws each of its lines as a grid of its own, numbered and in line
// order, inside the page, none over another, and the cells the line crosses are drawn in the line's colour.
TEST_F(PayLinesPage, EveryMachineDrawsEachLineApartNumberedInOrder) {
    for (const char* scene : {"lucky_sevens", "gem_cavern"}) {
        SCOPED_TRACE(scene);
        ASSERT_NO_FATAL_FAILURE(LoadScene(scene, false));
        game.RunFrames(5);
        auto* menu = game.world().Find("HUD")->GetComponent<SlotMenuController>();
        auto* lines = game.world().Find("Lines")->GetComponent<LinesController>();
        ASSERT_TRUE(menu && lines);
        menu->PayTable_Click();
        game.RunFor(1);
        auto* table = game.world().FindObjectOfType<PayTableController>();
        ASSERT_TRUE(table);
        // The page that holds the grids, turned to with the arrows.
        std::size_t linesTab = 0;
        while (linesTab < table->tabs.size() &&
               !table->payLinesGridParent->transform().IsChildOf(table->tabs[linesTab]->transform()))
            ++linesTab;
        ASSERT_LT(linesTab, table->tabs.size());
        for (std::size_t i = 0; i < table->tabs.size() && !table->tabs[linesTab]->activeSelf(); ++i)
            table->NextTab_Click();
        game.RunFrames(2);
        ASSERT_TRUE(table->tabs[linesTab]->activeInHierarchy());
        Shoot(std::string(scene) + "-paylines");

        int w = 0, h = 0;
        std::vector<Rgba8> px;
        ASSERT_TRUE(backend->device().ReadPixels(w, h, px));
        const auto& grids = table->Grids();
        ASSERT_EQ(static_cast<int>(grids.size()), lines->LinesCount());
        const DrawnBox page = DrawnBoxOf(*table->payLinesGridParent, h);
        std::vector<DrawnBox> boxes;
        for (std::size_t i = 0; i < grids.size(); ++i) {
            SCOPED_TRACE("grid " + std::to_string(i + 1));
            ASSERT_TRUE(grids[i]);
            const DrawnBox box = DrawnBoxOf(*grids[i]->GetComponent<RectTransform>(), h);
            EXPECT_TRUE(box.Inside(page));
            EXPECT_GE(box.right - box.left, 60) << "large enough to read";
            for (const DrawnBox& other : boxes) EXPECT_FALSE(box.Overlaps(other));
            boxes.push_back(box);
            // Numbered in line order: the grid's label reads its line's number.
            auto* label = grids[i]->GetComponentInChildren<Text>();
            ASSERT_TRUE(label);
            EXPECT_EQ(label->text, std::to_string(i + 1));
            // The lit cells show the line's colour on the screen.
            const Color lit = lines->Lines()[i]->lineInfoColor;
            int litCells = 0;
            for (Image* cell : grids[i]->GetComponentsInChildren<Image>()) {
                if (cell->color != lit) continue;
                const DrawnBox c = DrawnBoxOf(cell->rectTransform(), h);
                const int x = static_cast<int>((c.left + c.right) / 2),
                          y = static_cast<int>((c.top + c.bottom) / 2);
                ASSERT_TRUE(x >= 0 && y >= 0 && x < w && y < h);
                const Rgba8 p = px[static_cast<std::size_t>(y) * w + x];
                EXPECT_NEAR(p.r, lit.r * 255, 24);
                EXPECT_NEAR(p.g, lit.g * 255, 24);
                EXPECT_NEAR(p.b, lit.b * 255, 24);
                ++litCells;
            }
            EXPECT_GE(litCells, 3);
        }
    }
}

}  // namespace
}  // namespace Tarvo
