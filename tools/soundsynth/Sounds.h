// Every sound the game ships, by file name (without ".wav").
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "Synth.h"

struct SoundRecipe {
    std::string name;
    std::function<Synth::Buffer()> make;
};

// Short effects: buttons, windows, reels, wins.
std::vector<SoundRecipe> EffectRecipes();
// The music loops, lobby and machine.
std::vector<SoundRecipe> MusicRecipes();
