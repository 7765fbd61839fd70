#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Tarvo {

class Component;
class FieldContext;

// Component types by name, so scene data can name them. A type registers once, from its .cpp file:
//     TARVO_COMPONENT(SlotPlayer)
class ComponentRegistry {
public:
    struct Type {
        std::string name;
        std::type_index id{typeid(void)};
        std::function<std::unique_ptr<Component>()> create;
        // Reads designer values by field name (absent fields keep their defaults), then validates.
        std::function<void(Component&, const nlohmann::json&, FieldContext&)> read;
        std::function<void(const Component&, nlohmann::json&, FieldContext&)> write;
    };

    static bool Add(Type type);
    static const Type* Find(const std::string& name);
    static const Type* Find(std::type_index id);
    static std::vector<std::string> Names();
};

}  // namespace Tarvo
