#pragma once
#include <string>
#include <vector>

namespace Tarvo {

// Where the game's files are: the generated ones beside the binary (build/<preset>/assets) first, then the
// ones in the source tree. TARVO_ASSETS names another folder to search first.
class Assets {
public:
    // The full path of an asset ("scenes/lobby.json"), or empty when no root has it.
    static std::string Find(const std::string& relative);
    static std::vector<std::string> Roots();
    static void SetRoots(std::vector<std::string> roots);  // tests
    static bool ReadText(const std::string& relative, std::string& out);
};

}  // namespace Tarvo
