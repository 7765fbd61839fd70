#include "SceneValues.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "player/SlotPlayer.h"
#include "slot/controls/HoldFeature.h"
#include "slot/spin/SlotController.h"

namespace Tarvo {

namespace {

using nlohmann::json;

// The fields of the first component of a type anywhere in the scene's objects.
const json* SceneFieldsOf(const json& object, const std::string& type) {
    if (object.is_object()) {
        if (auto c = object.find("components"); c != object.end() && c->is_array())
            for (const json& comp : *c)
                if (comp.is_object() && comp.value("type", "") == type) {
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

template <class T>
T SceneValueOf(const json* fields, const char* key, T fallback) {
    if (!fields) return fallback;
    auto v = fields->find(key);
    if (v == fields->end()) return fallback;
    if constexpr (std::is_same_v<T, bool>)
        return v->is_boolean() ? v->get<bool>() : fallback;
    else
        return v->is_number() ? static_cast<T>(v->get<double>()) : fallback;
}

}  // namespace

int SceneValues::HoldMultiplier(int held) const {
    if (held <= 0) return 1;
    return std::max(1, holdMultiplier[std::min(held, 4) - 1]);
}

SceneValues SceneValues::Of(const json& scene, const std::string& machineName) {
    SceneValues v;
    const SlotController slotDefaults;
    const SlotPlayer playerDefaults;
    const HoldFeature holdDefaults;
    const json* slot = SceneFieldsOf(scene, "SlotController");
    const json* player = SceneFieldsOf(scene, "SlotPlayer");
    const json* hold = SceneFieldsOf(scene, "HoldFeature");
    (void)machineName;
    v.levels.loseProgress = SceneValueOf(slot, "loseSpinLevelProgress", slotDefaults.loseSpinLevelProgress);
    v.levels.winProgress = SceneValueOf(slot, "winSpinLevelProgress", slotDefaults.winSpinLevelProgress);
    const bool useReward = SceneValueOf(player, "useLevelUpReward", playerDefaults.useLevelUpReward);
    v.levels.reward = player && useReward
                          ? std::max(0, SceneValueOf(player, "levelUpReward", playerDefaults.levelUpReward))
                          : 0;
    if (hold) {
        v.maxHold = std::max(0, SceneValueOf(hold, "maxHold", holdDefaults.maxHold));
        v.holdMultiplier = {SceneValueOf(hold, "betMultiplier_1", holdDefaults.betMultiplier_1),
                            SceneValueOf(hold, "betMultiplier_2", holdDefaults.betMultiplier_2),
                            SceneValueOf(hold, "betMultiplier_3", holdDefaults.betMultiplier_3),
                            SceneValueOf(hold, "betMultiplier_4", holdDefaults.betMultiplier_4)};
    }
    return v;
}

std::optional<SceneValues> SceneValues::Read(const std::string& machineName, const std::string& scenesDir,
                                             std::string* error) {
    const std::string path = scenesDir + "/" + machineName + ".json";
    if (!std::filesystem::exists(path)) return SceneValues{};
    std::ifstream in(path);
    const json scene = json::parse(in, nullptr, false);
    if (scene.is_discarded()) {
        if (error) *error = path + ": broken JSON";
        return std::nullopt;
    }
    const json* slot = SceneFieldsOf(scene, "SlotController");
    if (!slot || slot->value("machineFile", "") != machineName) return SceneValues{};
    SceneValues v = Of(scene, machineName);
    v.scene = path;
    return v;
}

}  // namespace Tarvo
