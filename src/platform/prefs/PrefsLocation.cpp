/*
 * Resolve picks the path by first match, so the data directory is asked for only when neither the
 * option nor the variable names a file.
 */
#include "platform/prefs/PrefsLocation.h"

#include <cstdlib>

#include "platform/system/DataDir.h"

namespace Tarvo {

std::string PrefsLocation::DefaultPrefsPath() { return DataDir::Path() + "/prefs.db"; }

std::string PrefsLocation::Resolve(std::string_view commandLinePath) {
    if (!commandLinePath.empty()) return std::string(commandLinePath);
    const char* env = std::getenv("TARVO_PREFS");
    if (env && env[0] != '\0') return env;
    return DefaultPrefsPath();
}

}  // namespace Tarvo
