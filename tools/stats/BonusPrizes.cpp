/*
 * Works out the mean and the mean square of the coins a bonus game pays, from the designer values
 * in template JSON. Read walks the machine file's bonus entries, checks each one, loads the
 * template it names and hands the parsed JSON to Moments. Moments gathers the game's components
 * from the object tree and averages over prizes taken as equally likely. The first bad entry ends
 * the whole read, so a caller gets the full list or nothing.
 */
#include "BonusPrizes.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>

#include "chest/ChestMiniGamePU.h"
#include "platform/system/JsonText.h"

namespace Tarvo {

namespace {

using nlohmann::json;

// Every component of a type in a template, its own object's first, then its children's in order.
void Components(const json& object, const std::string& type, std::vector<json>& out) {
    if (!object.is_object()) return;
    // A component without "fields" still goes in, as an empty object, so it counts as found and
    // its values fall back to the defaults.
    if (auto c = object.find("components"); c != object.end() && c->is_array())
        for (const json& comp : *c)
            if (comp.is_object() && comp.value("type", "") == type)
                out.push_back(comp.contains("fields") ? comp["fields"] : json::object());
    if (auto ch = object.find("children"); ch != object.end() && ch->is_array())
        for (const json& child : *ch) Components(child, type, out);
}

// A missing key and a value that is not a number both give the fallback, so a string such as "50"
// is not converted.
double Number(const json& fields, const char* key, double fallback) {
    auto v = fields.find(key);
    return v != fields.end() && v->is_number() ? v->get<double>() : fallback;
}

}  // namespace

std::optional<double> BonusPrizes::MeanPrize(const std::string& game, const json& templ) {
    const auto m = Moments(game, templ);
    return m ? std::optional<double>(m->first) : std::nullopt;
}

std::optional<std::pair<double, double>> BonusPrizes::Moments(const std::string& game, const json& templ) {
    std::vector<json> found;
    if (game == "wheel") {
        Components(templ, "Sector", found);
        if (found.empty()) return std::nullopt;
        double sum = 0, squares = 0;
        for (const json& s : found) {
            // A sector with no coins, or a negative number of them, pays 0 but still counts in the
            // divisor. Sectors of 100, 0 and 500 give a mean of 200 and a mean square of 260000 /
            // 3.
            const double coins = std::max(0.0, Number(s, "coins", 0));
            sum += coins;
            squares += coins * coins;
        }
        return std::pair{sum / static_cast<double>(found.size()),
                         squares / static_cast<double>(found.size())};
    }
    if (game == "chest") {
        Components(templ, "ChestMiniGamePU", found);
        if (found.empty()) return std::nullopt;
        // the window's own clamps, as it deals
        const ChestMiniGamePU defaults;
        // Only the first component in tree order is used. The lower end is clamped first because
        // it then serves as the floor for the upper one, which keeps hi >= lo and the count below
        // at 1 or more.
        const double lo = std::clamp(Number(found[0], "minCoinsInChest", defaults.minCoinsInChest), 0.0,
                                     double{ChestMiniGamePU::MaxHundreds});
        const double hi = std::clamp(Number(found[0], "maxCoinsInChest", defaults.maxCoinsInChest), lo,
                                     double{ChestMiniGamePU::MaxHundreds});
        // whole hundreds from lo to hi, each as likely
        double squares = 0;
        const double count = std::floor(hi) - std::floor(lo) + 1;
        // The prize is k hundreds, so its square is k * k * 10000. From 1 to 3 the sum is 140000
        // over a count of 3, beside a mean of 200. Past a million values the loop does not run,
        // and the square of the mean is returned instead.
        for (double k = std::floor(lo); k <= std::floor(hi) && count <= 1e6; ++k) squares += k * k * 10000;
        return std::pair{(lo + hi) / 2 * 100, count <= 1e6 ? squares / count : (lo + hi) * (lo + hi) * 2500};
    }
    return std::nullopt;
}

std::optional<std::vector<BonusPrize>> BonusPrizes::Read(const std::string& machinePath,
                                                         const std::string& templatesDir,
                                                         std::string* error) {
    // Returns the empty optional itself, so each check can report and leave in one statement. The
    // caller may pass a null `error`.
    auto fail = [&](const std::string& message) -> std::optional<std::vector<BonusPrize>> {
        if (error) *error = machinePath + ": bonusGames: " + message;
        return std::nullopt;
    };
    std::ifstream in(machinePath);
    std::stringstream machineText;
    machineText << in.rdbuf();
    // When the parse gives no value, a null json takes its place, and the test below then returns
    // an empty list without an error.
    const json machine = JsonText::Parse(machineText.str(), machinePath).value_or(json());
    std::vector<BonusPrize> out;
    if (!machine.is_object() || !machine.contains("bonusGames")) return out;
    const json& games = machine["bonusGames"];
    if (!games.is_object()) return fail("expected an object of events");
    // Entries come in key order, not file order, since nlohmann's default object is a sorted map.
    for (auto& [event, g] : games.items()) {
        // The type checks have to come before the BonusPrize is built: turning a json value that
        // is not a string into std::string throws.
        if (!g.is_object() || !g.contains("game") || !g.contains("template") || !g["game"].is_string() ||
            !g["template"].is_string())
            return fail(event + ": expected { \"game\": ..., \"template\": ... }");
        BonusPrize p{event, g["game"], g["template"], 0};
        if (p.game != "wheel" && p.game != "chest")
            return fail(event + ": no game '" + p.game + "' (wheel, chest)");
        // A plain file name keeps the lookup directly inside templatesDir; "sub/Wheel" and
        // "../Wheel" are both refused.
        if (p.templateName.find_first_of("/\\") != std::string::npos || p.templateName.starts_with("."))
            return fail(event + ": a template is named, not a path");
        const std::string templatePath = templatesDir + "/" + p.templateName + ".json";
        std::ifstream t(templatePath);
        if (!t) return fail(event + ": no template '" + p.templateName + "'");
        std::stringstream templateText;
        templateText << t.rdbuf();
        std::string templateError;
        const auto templ = JsonText::Parse(templateText.str(), templatePath, &templateError);
        if (!templ) return fail(event + ": " + templateError);
        auto moments = Moments(p.game, *templ);
        if (!moments) return fail(event + ": template '" + p.templateName + "' holds no " + p.game + " game");
        p.meanCoins = moments->first;
        p.meanSquareCoins = moments->second;
        out.push_back(std::move(p));
    }
    return out;
}

}  // namespace Tarvo
