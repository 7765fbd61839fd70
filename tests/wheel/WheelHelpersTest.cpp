/*
 * Checks the wheel's layout helpers and its event handlers in a headless game. Layout tests build
 * children under a parent, run the placement once and compare each child's position and rotation
 * with angles computed here. The event test compares the complete log.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/HeadlessGame.h"
#include "platform/system/Log.h"
#include "wheel/LampsPositions.h"
#include "wheel/Sector.h"
#include "wheel/SetTextPosition.h"
#include "wheel/WheelEvent.h"

namespace TarvoFW {
namespace {

// fmod keeps the sign of its input, so negative angles need the extra turn: -225 becomes 135, and
// 450 becomes 90.
float Wrapped(float deg) {
    float d = std::fmod(deg, 360.0f);
    return d < 0 ? d + 360.0f : d;
}

// Angles run anticlockwise from the positive x axis. Rotations are compared after wrapping because
// equal headings may differ by whole turns.
void ExpectOnRing(Transform& t, float dist, float angle) {
    const float rad = angle * 3.14159265358979f / 180.0f;
    EXPECT_NEAR(t.localPosition().x, dist * std::cos(rad), 1e-4);
    EXPECT_NEAR(t.localPosition().y, dist * std::sin(rad), 1e-4);
    EXPECT_NEAR(Wrapped(t.localEulerAngles().z), Wrapped(angle), 1e-3);
}

// With four children the step is 90 degrees: lamps sit half a step in, at 45, -45, -135 and -225,
// while sectors start at the top, at 90, 0, -90 and -180.
TEST(WheelHelpers, LampsAndSectorsGoRoundTheRingAtTheirAngles) {
    for (int n : {1, 3, 4, 12, 16}) {
        SCOPED_TRACE(std::to_string(n) + " children");
        HeadlessGame game;
        auto& lamps = game.Spawn<LampsPositions>("Lamps");
        // An offset start makes the reset to the origin visible.
        lamps.transform().SetLocalPosition({3, 4, 0});
        auto& texts = game.Spawn<SetTextPosition>("Reel");
        for (int i = 0; i < n; ++i) {
            game.CreateObject("Lamp " + std::to_string(i), &lamps.transform());
            game.CreateObject("Sector " + std::to_string(i), &texts.transform()).AddComponent<Sector>();
        }
        // Created last, so its child index is n. It lacks the Sector component and must stay where
        // it was.
        game.CreateObject("Not a sector", &texts.transform());
        lamps.SetPostion();
        texts.SetPostion();
        EXPECT_EQ(lamps.transform().localPosition(), (Vector3{0, 0, 0})) << "the ring centres on itself";
        const float step = 360.0f / static_cast<float>(n);
        for (int i = 0; i < n; ++i) {
            ExpectOnRing(*lamps.transform().GetChild(i), 7, 90 - step / 2 - step * static_cast<float>(i));
            ExpectOnRing(*texts.transform().GetChild(i), 2.5f, 90 - step * static_cast<float>(i));
        }
        EXPECT_EQ(texts.transform().GetChild(n)->localPosition(), (Vector3{0, 0, 0})) << "only sectors move";
    }
}

TEST(WheelHelpers, WheelEventsOnlyLog) {
    HeadlessGame game;
    auto& e = game.Spawn<WheelEvent>("Events");
    // Capturing starts after the spawn, so only the handlers' output counts. Five calls give four
    // lines because CloseWheel logs nothing, and comparing the whole list also catches extra or
    // reordered lines.
    LogCapture log;
    e.TestEvent_1();
    e.HitEvent_2500000();
    e.HitEvent_10000000();
    e.ResultEvent();
    e.CloseWheel();
    const std::vector<std::string> want = {"Test Event _1", "Hit Event 2 500 000", "Hit Event 10 000 000",
                                           "Result event"};
    EXPECT_EQ(log.Lines(), want);
}

}  // namespace
}  // namespace TarvoFW
