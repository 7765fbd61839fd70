/*
 * Pulls the few numbers that bear on the return out of a scene's JSON: level progress, the
 * level-up reward and the hold buttons. Read finds and parses the file and checks that it plays
 * the machine, then Of looks up three components and takes each field through SceneValueOf, with
 * default-built game objects giving the fallbacks. A field that does not fit is reported through
 * the error string, which Read turns into a failure.
 */
#include "SceneValues.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/system/JsonText.h"
#include "player/SlotPlayer.h"
#include "slot/controls/HoldFeature.h"
#include "slot/spin/SlotController.h"

namespace Tarvo {

namespace {

using nlohmann::json;

// The fields of the first component of a type anywhere in the scene's objects.
const json* SceneFieldsOf(const json& object, const std::string& type) {
    // Searches depth first: an object's own components come before whatever is nested in it. The
    // pointer returned leads into the scene, which must outlive it.
    if (object.is_object()) {
        if (auto c = object.find("components"); c != object.end() && c->is_array())
            for (const json& comp : *c)
                if (comp.is_object() && comp.value("type", "") == type) {
                    // A component without fields still counts as found. The shared empty object
                    // tells it apart from null, which means there is no such component.
                    static const json empty = json::object();
                    auto f = comp.find("fields");
                    return f != comp.end() && f->is_object() ? &*f : &empty;
                }
        for (const auto& [key, value] : object.items())
            if (value.is_structured())
                if (const json* f = SceneFieldsOf(value, type)) return f;
    } else if (object.is_array()) {
        for (const json& value : object)
            if (const json* f = SceneFieldsOf(value, type)) return f;
    }
    return nullptr;
}

// A designer value as the game's field reader takes it: a number that does not fit the field is a message,
// never a cast past the type's range.
template <class T>
T SceneValueOf(const json* fields, const char* key, T fallback, std::string* error) {
    if (!fields) return fallback;
    auto v = fields->find(key);
    if (v == fields->end()) return fallback;
    if constexpr (std::is_same_v<T, bool>) {
        return v->is_boolean() ? v->get<bool>() : fallback;
    } else {
        if (!v->is_number()) return fallback;
        std::optional<T> fits;
        if constexpr (std::is_integral_v<T>)
            fits = JsonText::Whole<T>(*v);
        else
            fits = JsonText::Real<T>(*v);
        if (fits) return *fits;
        // Only the first misfit is kept, so the string must come in empty. A value of the wrong
        // kind falls back without a message.
        if (error && error->empty())
            *error = std::string(key) + ": " + v->dump() + " does not fit the field (" +
                     JsonText::RangeOf<T>() + (std::is_integral_v<T> ? ", whole numbers" : "") + ")";
        return fallback;
    }
}

}  // namespace

// Five or more held reels use the fourth multiplier, and a stored 0 or less counts as 1, so the
// bet never shrinks.
int SceneValues::HoldMultiplier(int held) const {
    if (held <= 0) return 1;
    return std::max(1, holdMultiplier[std::min(held, 4) - 1]);
}

SceneValues SceneValues::Of(const json& scene, const std::string& machineName, std::string* error) {
    SceneValues v;
    const SlotController slotDefaults;
    const SlotPlayer playerDefaults;
    const HoldFeature holdDefaults;
    const json* slot = SceneFieldsOf(scene, "SlotController");
    const json* player = SceneFieldsOf(scene, "SlotPlayer");
    const json* hold = SceneFieldsOf(scene, "HoldFeature");
    (void)machineName;
    v.levels.loseProgress =
        SceneValueOf(slot, "loseSpinLevelProgress", slotDefaults.loseSpinLevelProgress, error);
    v.levels.winProgress =
        SceneValueOf(slot, "winSpinLevelProgress", slotDefaults.winSpinLevelProgress, error);
    const bool useReward = SceneValueOf(player, "useLevelUpReward", playerDefaults.useLevelUpReward, error);
    // Without a SlotPlayer nothing pays the reward, so it is 0 rather than the default.
    v.levels.reward =
        player && useReward
            ? std::max(0, SceneValueOf(player, "levelUpReward", playerDefaults.levelUpReward, error))
            : 0;
    if (hold) {
        v.maxHold = std::max(0, SceneValueOf(hold, "maxHold", holdDefaults.maxHold, error));
        v.holdMultiplier = {SceneValueOf(hold, "betMultiplier_1", holdDefaults.betMultiplier_1, error),
                            SceneValueOf(hold, "betMultiplier_2", holdDefaults.betMultiplier_2, error),
                            SceneValueOf(hold, "betMultiplier_3", holdDefaults.betMultiplier_3, error),
                            SceneValueOf(hold, "betMultiplier_4", holdDefaults.betMultiplier_4, error)};
    }
    return v;
}

// Has three outcomes: filled values, empty ones when no scene plays the machine, and nothing with
// a message when the file is bad.
std::optional<SceneValues> SceneValues::Read(const std::string& machineName, const std::string& scenesDir,
                                             std::string* error) {
    const std::string path = scenesDir + "/" + machineName + ".json";
    if (!std::filesystem::exists(path)) return SceneValues{};
    std::ifstream in(path);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // the nesting limit also bounds the walk below
    const auto parsed = JsonText::Parse(text, path, error);
    if (!parsed) return std::nullopt;
    const json& scene = *parsed;
    const json* slot = SceneFieldsOf(scene, "SlotController");
    if (!slot || slot->value("machineFile", "") != machineName) return SceneValues{};
    // A string of its own, because Of reports only into an empty one and the caller may pass null.
    std::string bad;
    SceneValues v = Of(scene, machineName, &bad);
    if (!bad.empty()) {
        if (error) *error = path + ": " + bad;
        return std::nullopt;
    }
    // Set last, as a filled path marks the values as coming from a real scene.
    v.scene = path;
    return v;
}

}  // namespace Tarvo
