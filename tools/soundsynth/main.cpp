// Writes the game's sound effects and music loops as 16-bit mono WAV files:
//     soundsynth OUTPUT_DIR NAME...
// The names are the files the build expects; a name it cannot make, or a sound it makes that the build
// does not list, is an error, so the two lists cannot drift apart. Everything is made from oscillators and
// noise, so the sounds are ours and need no download. Other WAV files in the folder are removed.
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "Sounds.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: soundsynth OUTPUT_DIR NAME...\n");
        return 2;
    }
    std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);
    std::set<std::string> wanted(argv + 2, argv + argc);
    auto recipes = EffectRecipes();
    for (auto& m : MusicRecipes()) recipes.push_back(m);
    int status = 0;
    for (auto& r : recipes) {
        if (!wanted.erase(r.name)) {
            std::fprintf(stderr, "soundsynth: %s is not listed in tools/soundsynth/CMakeLists.txt\n",
                         r.name.c_str());
            status = 1;
            continue;
        }
        if (!Synth::WriteWav(dir / (r.name + ".wav"), r.make())) {
            std::fprintf(stderr, "soundsynth: cannot write %s\n", (dir / (r.name + ".wav")).c_str());
            return 1;
        }
    }
    // A sound that was renamed or dropped must not linger from an older build and hide a stale name.
    std::set<std::string> made;
    for (auto& r : recipes) made.insert(r.name + ".wav");
    for (auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().extension() == ".wav" && !made.count(entry.path().filename().string()))
            std::filesystem::remove(entry.path());
    for (auto& name : wanted) {
        std::fprintf(stderr, "soundsynth: no recipe for %s\n", name.c_str());
        status = 1;
    }
    return status;
}
