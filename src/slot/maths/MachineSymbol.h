#pragma once
#include <string>

namespace Tarvo {

// One symbol of a machine file. The sprites are names the scene resolves; the maths only reads the flag.
class MachineSymbol {
public:
    std::string name;
    std::string iconSprite;  // empty: no sprite
    std::string iconBlur;
    bool useWildSubstitute = true;  // a wild may stand in for this symbol on a pay line
};

}  // namespace Tarvo
