#pragma once
#include <array>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "slot/maths/WholeReturn.h"

namespace Tarvo {

// What a machine's scene adds to its maths: the level values of its slot controller and player, and its
// hold buttons. Read from the scene file itself (assets/scenes/NAME.json), the game's own defaults where
// the scene leaves a value out, so the sheet and the game use one number.
struct SceneValues {
    std::string scene;  // the scene file read; empty when the machine has none
    LevelValues levels;
    int maxHold = 0;                      // 0: no hold buttons
    std::array<int, 4> holdMultiplier{};  // for 1 to 4 held reels

    int HoldMultiplier(int held) const;

    // The scene `scenesDir`/NAME.json whose slot controller plays machine NAME; nothing (no levels, no
    // holds) when there is none, a message when it cannot be read.
    static std::optional<SceneValues> Read(const std::string& machineName, const std::string& scenesDir,
                                           std::string* error);
    // A value that does not fit its field is skipped (the default used) and named in `error`.
    static SceneValues Of(const nlohmann::json& scene, const std::string& machineName,
                          std::string* error = nullptr);
};

}  // namespace Tarvo
