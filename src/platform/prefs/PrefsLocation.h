#pragma once
#include <string>
#include <string_view>

namespace Tarvo {

// Which file holds the preference store.
class PrefsLocation {
public:
    // The user's data directory + "/prefs.db".
    static std::string DefaultPrefsPath();
    // The --prefs option when given, else $TARVO_PREFS when set and not empty, else the default.
    static std::string Resolve(std::string_view commandLinePath = "");
};

}  // namespace Tarvo
