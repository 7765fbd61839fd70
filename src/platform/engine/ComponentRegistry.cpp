/*
 * Keeps component types in two process-wide maps, by name and by type id. The name map owns the
 * entries and the id map points into them, which holds because std::map does not move its nodes
 * and nothing here erases one.
 */
#include "platform/engine/ComponentRegistry.h"

#include <map>

namespace Tarvo {
namespace {
struct Tables {
    std::map<std::string, ComponentRegistry::Type, std::less<>> byName;
    std::map<std::type_index, const ComponentRegistry::Type*> byId;
};
Tables& T() {
    static Tables* t = new Tables();  // filled from static initialisers in any order
    return *t;
}
}  // namespace

bool ComponentRegistry::Add(Type type) {
    auto& t = T();
    // Name and id are copied out before type is moved into the map.
    auto name = type.name;
    auto id = type.id;
    auto [it, added] = t.byName.emplace(name, std::move(type));
    // A name already taken changes neither map.
    if (added) t.byId[id] = &it->second;
    return added;
}

const ComponentRegistry::Type* ComponentRegistry::Find(const std::string& name) {
    auto& t = T();
    auto it = t.byName.find(name);
    return it == t.byName.end() ? nullptr : &it->second;
}

const ComponentRegistry::Type* ComponentRegistry::Find(std::type_index id) {
    auto& t = T();
    auto it = t.byId.find(id);
    return it == t.byId.end() ? nullptr : it->second;
}

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> out;
    for (auto& [n, _] : T().byName) out.push_back(n);
    return out;
}

}  // namespace Tarvo
