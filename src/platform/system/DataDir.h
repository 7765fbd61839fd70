#pragma once
#include <string>

namespace Tarvo {

// Where the game keeps its files for this user.
class DataDir {
public:
    // $XDG_DATA_HOME/tarvo, or ~/.local/share/tarvo when it is unset or not an absolute path.
    static std::string Path();
};

}  // namespace Tarvo
