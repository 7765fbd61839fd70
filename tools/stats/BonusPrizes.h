#pragma once
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Tarvo {

// What a machine's bonus rows are worth. A machine file's "bonusGames" names, for each bonus event, the
// game it starts and the template that game plays:
//     "bonusGames": { "wheel": { "game": "wheel", "template": "FortuneWheel" },
//                     "chest": { "game": "chest", "template": "ChestMiniGameWindow" } }
// and the mean prize comes from the template's own designer values: a wheel pays one sector drawn
// uniformly, a chest window one chest dealt uniformly from its range (in hundreds, both ends included).
struct BonusPrize {
    std::string event;
    std::string game;
    std::string templateName;
    double meanCoins = 0;
    double meanSquareCoins = 0;  // for the spread
};

class BonusPrizes {
public:
    // The machine file's bonus games, templates looked up in `templatesDir`; an empty list when it names
    // none, nothing (and a message) when one cannot be read.
    static std::optional<std::vector<BonusPrize>> Read(const std::string& machinePath,
                                                       const std::string& templatesDir, std::string* error);
    // The mean prize of a game over its template's JSON; nothing when the template holds no such game.
    static std::optional<double> MeanPrize(const std::string& game, const nlohmann::json& templ);
    // The mean prize and the mean squared prize.
    static std::optional<std::pair<double, double>> Moments(const std::string& game,
                                                            const nlohmann::json& templ);
};

}  // namespace Tarvo
