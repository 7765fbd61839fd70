/*
 * Loads stored objects by name and builds copies of them in the scene. Load parses a file and
 * caches the result, and Instantiate hands the parsed data to ObjectBuilder as often as asked.
 * Failures travel inside the Template as an error text until Instantiate logs it or the field
 * codec reports it.
 */
#include "platform/engine/Template.h"

#include <map>

#include "platform/engine/Assets.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/system/JsonText.h"
#include "platform/system/Log.h"

namespace Tarvo {

Template Template::Load(const std::string& name) {
    static std::map<std::string, Template>* cache = new std::map<std::string, Template>();
    // The returned copy shares the parsed data with the cached one, so a hit neither reads nor
    // parses.
    if (auto it = cache->find(name); it != cache->end()) return it->second;
    Template t;
    t.name_ = name;
    std::string text;
    bool safeName =
        !name.empty() && name.find('/') == std::string::npos && name.find("..") == std::string::npos;
    if (!safeName || !Assets::ReadText("templates/" + name + ".json", text)) {
        t.error_ = "templates/" + name + ".json not found";
        return t;  // not cached: it may be added later (tests)
    }
    auto j = JsonText::Parse(text, "templates/" + name + ".json", &t.error_);
    // Parse has put the reason in error_. This result is not cached either, so the next Load reads
    // the file again.
    if (!j) return t;
    t.data_ = std::make_shared<const Json>(std::move(*j));
    (*cache)[name] = t;
    return t;
}

// Does not enter the cache, so Load and scene data cannot find this template by its name.
Template Template::FromJson(std::string name, Json data) {
    Template t;
    t.name_ = std::move(name);
    t.data_ = std::make_shared<const Json>(std::move(data));
    return t;
}

GameObject* Template::Instantiate(Transform* parent) const {
    if (!data_) {
        Log::Write("cannot copy template '" + name_ + "': " + error_);
        return nullptr;
    }
    try {
        return ObjectBuilder::BuildObject(*data_, "templates/" + name_ + ".json", parent);
    } catch (const SceneDataError& e) {
        Log::Write(e.what());
        return nullptr;
    }
}

void FieldCodec<Template>::Read(const Json& j, Template& t, FieldContext& ctx) {
    // Null means no template, and it is also what Write gives for an invalid one.
    if (j.is_null()) {
        t = Template();
        return;
    }
    if (!j.is_string()) ctx.Fail("expected a template name, got " + std::string(j.type_name()));
    t = Template::Load(j.get<std::string>());
    if (!t.valid()) ctx.Fail(t.error());
}

}  // namespace Tarvo
