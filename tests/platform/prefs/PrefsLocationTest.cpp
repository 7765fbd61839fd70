/*
 * Runs PrefsLocation::Resolve over a table of option and environment values and compares the path
 * it picks: a non-empty option first, then a non-empty TARVO_PREFS, then tarvo/prefs.db under an
 * absolute XDG_DATA_HOME, and last the same name under .local/share in HOME.
 */
#include "platform/prefs/PrefsLocation.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "platform/EnvVar.h"

namespace Tarvo {

TEST(PrefsLocation, OptionThenEnvironmentThenDataFolder) {
    struct Case {
        const char* option;
        // Unset (nullopt) and set but empty are separate rows, and both fall through to the next
        // source.
        std::optional<std::string> tarvoPrefs, xdgDataHome;
        const char* expected;
    };
    const Case cases[] = {
        {"", std::nullopt, "/data", "/data/tarvo/prefs.db"},
        {"", std::nullopt, std::nullopt, "/home/player/.local/share/tarvo/prefs.db"},
        {"", std::nullopt, "relative/data", "/home/player/.local/share/tarvo/prefs.db"},
        {"", std::nullopt, "", "/home/player/.local/share/tarvo/prefs.db"},
        {"", "/tmp/mine.db", "/data", "/tmp/mine.db"},
        {"", "", "/data", "/data/tarvo/prefs.db"},
        {"/opt/cli.db", "/tmp/mine.db", "/data", "/opt/cli.db"},
    };
    EnvVar home("HOME", "/home/player");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EnvVar prefs("TARVO_PREFS", c.tarvoPrefs);
        EnvVar xdg("XDG_DATA_HOME", c.xdgDataHome);
        EXPECT_EQ(PrefsLocation::Resolve(c.option), c.expected);
    }
}

}  // namespace Tarvo
