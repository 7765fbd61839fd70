/*
 * Searches scene and template files for fortune wheels that could never close. A wheel passes if
 * it closes by itself or if some binding in the same file targets its object with a close method.
 * Bindings are collected from the whole document first, since the control may sit far from the
 * wheel; then the object tree is walked and each wheel's path is compared with the targets. A
 * small inline scene checks the search itself.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// Every "target" + "method" bound anywhere in a scene file.
void CollectCalls(const json& j, std::vector<std::pair<std::string, std::string>>& out) {
    if (j.is_object()) {
        if (j.contains("target") && j.contains("method") && j["target"].is_string() &&
            j["method"].is_string())
            out.emplace_back(j["target"].get<std::string>(), j["method"].get<std::string>());
        // Goes on below an object that matched too, so nested bindings are also found.
        for (const auto& [k, v] : j.items()) CollectCalls(v, out);
    } else if (j.is_array()) {
        for (const auto& v : j) CollectCalls(v, out);
    }
}

// Wheel instantiators that could never close their wheel: no autoClose and no bound Close/ForceClose.
std::vector<std::string> WheelsThatNeverClose(const json& scene) {
    std::vector<std::pair<std::string, std::string>> calls;
    CollectCalls(scene, calls);
    std::vector<std::string> bad;
    // A std::function rather than auto, because the lambda has to call itself by name.
    std::function<void(const json&, const std::string&)> walk = [&](const json& o,
                                                                    const std::string& parent) {
        if (!o.is_object()) return;
        // Paths are built like the binding targets: Bonus under Machine gives Machine/Bonus, and a
        // root object is its bare name.
        const std::string path = parent.empty() ? o.value("name", "") : parent + "/" + o.value("name", "");
        for (const auto& c : o.value("components", json::array())) {
            if (c.value("type", "") != "FortuneWheelInstantiator") continue;
            if (c.value("fields", json::object()).value("autoClose", false)) continue;
            bool closer = false;
            // The whole path must match, but only the end of the method name, so a prefix before
            // Close is allowed.
            for (const auto& [target, method] : calls)
                closer |= target == path && (method.ends_with("Close") || method.ends_with("ForceClose"));
            if (!closer) bad.push_back(path);
        }
        for (const auto& ch : o.value("children", json::array())) walk(ch, path);
    };
    for (const auto& o : scene.value("objects", json::array())) walk(o, "");
    return bad;
}

TEST(WheelSceneData, EveryShippedWheelCanBeClosed) {
    namespace fs = std::filesystem;
    for (const char* dir : {"assets/scenes", "assets/templates"}) {
        const fs::path root = fs::path(TARVO_SOURCE_DIR) / dir;
        if (!fs::exists(root)) continue;
        for (const auto& e : fs::recursive_directory_iterator(root)) {
            if (e.path().extension() != ".json") continue;
            std::ifstream in(e.path());
            // With exceptions off, a broken file gives a discarded value, and the assertion can
            // name the file.
            const json scene = json::parse(in, nullptr, false);
            ASSERT_FALSE(scene.is_discarded()) << e.path();
            for (const std::string& object : WheelsThatNeverClose(scene))
                ADD_FAILURE() << e.path().filename().string() << ": the wheel of " << object
                              << " can never close (no autoClose, no close control)";
        }
    }
}

TEST(WheelSceneData, FindsAWheelWithoutAWayToClose) {
    // Bonus has no way to close, Daily closes itself, and Bound has no fields at all but is the
    // target of a button in another branch.
    const json scene = json::parse(R"({"objects": [
        {"name": "Machine", "children": [
            {"name": "Bonus", "components": [{"type": "FortuneWheelInstantiator", "fields": {}}]},
            {"name": "Daily", "components": [{"type": "FortuneWheelInstantiator", "fields": {"autoClose": true}}]},
            {"name": "Bound", "components": [{"type": "FortuneWheelInstantiator"}]}]},
        {"name": "Close", "components": [{"type": "SceneButton", "fields": {
            "clickEvent": [{"target": "Machine/Bound", "method": "ForceClose"}]}}]}]})");
    EXPECT_EQ(WheelsThatNeverClose(scene), std::vector<std::string>{"Machine/Bonus"});
}

}  // namespace
