/*
 * Runs the calls that scene data attaches to an event, and reads and writes those calls as JSON.
 * Read finds each method by name on the target's components and binds its argument, at once for an
 * outside object but only in ResolveDeferred for a path, when the objects exist. Invoke then runs
 * the bound calls before the listeners, and Write gives back entries in the form Read takes.
 */
#include "platform/engine/SceneEvent.h"

namespace Tarvo {

void SceneEvent::Invoke() const {
    auto impl = impl_;  // a call may replace the record that holds this event
    // Iterates over a copy, so a call that changes this event's list does not disturb the loop.
    auto calls = impl->calls;
    // The target is looked up just before its call, so one destroyed by then is skipped.
    for (auto& c : calls)
        if (Component* target = c.target.get()) c.run(*target);
    impl->listeners.Raise();
}

namespace {

// Finds the method among the components of `go`: "Type.Method", or "Method" on the first that has it.
const ComponentRegistry::Method* FindMethod(GameObject& go, const std::string& name, Component*& on,
                                            std::string& resolved) {
    // "Reel.Spin" splits into type "Reel" and method "Spin"; plain "Spin" leaves the type empty,
    // which matches every registered type.
    auto dot = name.find('.');
    std::string type = dot == std::string::npos ? "" : name.substr(0, dot);
    std::string method = dot == std::string::npos ? name : name.substr(dot + 1);
    for (auto& c : go.components()) {
        auto* t = ComponentRegistry::Find(std::type_index(typeid(*c)));
        if (!t || (!type.empty() && t->name != type)) continue;
        for (auto& m : t->methods)
            if (m.name == method) {
                on = c.get();
                // Holds the type even when the data gave only the method, so Write later puts out
                // the full "Type.Method".
                resolved = t->name + "." + method;
                return &m;
            }
    }
    return nullptr;
}

}  // namespace

void FieldCodec<SceneEvent>::Read(const Json& j, SceneEvent& e, FieldContext& ctx) {
    // Old calls are dropped first, so null data leaves an empty event.
    e = SceneEvent();
    if (j.is_null()) return;
    if (!j.is_array()) ctx.Fail("expected a list of calls like {\"target\": path, \"method\": name}");
    for (std::size_t i = 0; i < j.size(); ++i) {
        FieldScope at(ctx, "[" + std::to_string(i) + "]");
        const Json& c = j[i];
        if (!c.is_object() || !c.contains("method") || !c["method"].is_string() || !c.contains("target"))
            ctx.Fail("a call needs \"target\" and \"method\"");
        for (auto& [k, v] : c.items())
            if (k != "target" && k != "method" && k != "arg") ctx.Fail("unknown key '" + k + "'");
        std::string method = c["method"].get<std::string>();
        Json arg = c.contains("arg") ? c["arg"] : Json();
        // the target is an object path, or (in copies) an object kept outside the copy
        auto bind = [&e, method, arg](GameObject* go, FieldContext& cx) {
            if (!go) cx.Fail("no object for the call of '" + method + "'");
            Component* on = nullptr;
            std::string resolved;
            auto* m = FindMethod(*go, method, on, resolved);
            if (!m) cx.Fail("no component on '" + go->name + "' has a method '" + method + "'");
            FieldScope a(cx, "arg");
            // The argument is bound once here, while the context can still name the place; Invoke
            // only runs the result.
            e.AddCall({on, resolved, arg, m->bind(arg, cx)});
        };
        const Json& target = c["target"];
        if (target.is_object() && target.contains("$ext")) {
            const std::optional<std::size_t> index = JsonText::Whole<std::size_t>(target["$ext"]);
            if (!index) ctx.Fail("expected the index of an outside object, got " + target["$ext"].dump());
            Object* o = ctx.External(*index);
            GameObject* go = dynamic_cast<GameObject*>(o);
            // Write stores the component itself as the outside object, so step from it to its game
            // object, where FindMethod searches.
            if (auto* comp = dynamic_cast<Component*>(o)) go = &comp->gameObject();
            bind(go, ctx);
            continue;
        }
        if (!target.is_string()) ctx.Fail("\"target\" must be the path of an object");
        std::string path = target.get<std::string>();
        // Runs after Read has returned. The method and argument are held as copies, but the event
        // is held by reference and must stay at the same address until then.
        ctx.Defer([bind, path](FieldContext& cx) {
            GameObject* go = cx.lookup ? cx.lookup(path) : nullptr;
            if (!go) cx.Fail("no object at '" + path + "'");
            bind(go, cx);
        });
    }
}

Json FieldCodec<SceneEvent>::Write(const SceneEvent& e, FieldContext& ctx) {
    Json out = Json::array();
    for (auto& c : e.calls()) {
        Component* t = c.target.get();
        if (!t) continue;
        Json target;
        // Asks for the path of the game object, not the component, because the method name already
        // carries the type.
        std::string path = ctx.writeRef ? ctx.writeRef(&t->gameObject()) : std::string();
        if (!path.empty())
            target = path;
        else
            target = Json{{"$ext", ctx.AddExternal(t)}};
        Json call = {{"target", target}, {"method", c.method}};
        // Read takes a missing "arg" as null, so leaving it out loses nothing.
        if (!c.arg.is_null()) call["arg"] = c.arg;
        out.push_back(call);
    }
    return out;
}

}  // namespace Tarvo
