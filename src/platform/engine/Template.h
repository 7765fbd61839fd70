#pragma once
#include <memory>
#include <string>

#include "platform/engine/Fields.h"

namespace Tarvo {

// A stored scene object (assets/templates/NAME.json) that is copied into the scene on demand.
class Template {
public:
    Template() = default;
    // Loads (once) and keeps the template; an invalid one carries the reason.
    static Template Load(const std::string& name);
    // A template made in code (tests, generated objects).
    static Template FromJson(std::string name, Json data);

    bool valid() const { return data_ != nullptr; }
    const std::string& name() const { return name_; }
    const std::string& error() const { return error_; }
    const Json& data() const { return *data_; }

    // A copy under `parent` (or a root of the active scene); nullptr, with a log line, when the data is bad.
    GameObject* Instantiate(Transform* parent = nullptr) const;
    // The copy's root component of type T (nullptr if it has none).
    template <class T>
    T* InstantiateAs(Transform* parent = nullptr) const {
        GameObject* go = Instantiate(parent);
        return go ? go->GetComponent<T>() : nullptr;
    }

private:
    std::string name_;
    std::string error_;
    std::shared_ptr<const Json> data_;
};

// In scene data a template is named by its file name: "LoadGroupPrefab": "LoadingWindow".
template <>
struct FieldCodec<Template> {
    static void Read(const Json& j, Template& t, FieldContext& ctx);
    static Json Write(const Template& t, FieldContext&) { return t.valid() ? Json(t.name()) : Json(nullptr); }
};

}  // namespace Tarvo
