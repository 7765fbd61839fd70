/*
 * Turns scene data into live objects and live objects back into scene data. BuildScene and
 * BuildRooted each work inside Batch: BuildOne creates an object, reads its transform and
 * components, then recurses into its children, while the FieldContext carries the place for error
 * messages and the references still to be looked up. ResolveDeferred runs once the objects exist
 * and before the batch ends, so a failure there still undoes the build. Copy is Describe followed
 * by BuildRooted on the same context, and a template is built by a nested BuildObject with a
 * context of its own.
 */
#include "platform/engine/ObjectBuilder.h"

#include "platform/engine/Template.h"
#include "platform/engine/World.h"
#include "platform/system/Log.h"

namespace Tarvo {
namespace {

// BuildOne rejects a key that is not listed here, so a new object key must be added to this list
// as well as read there.
const char* const kObjectKeys[] = {"name",  "active",     "position", "rotation",
                                   "scale", "components", "children", "template"};

// "." is the root; segments are child names, or "#3" for the fourth child (what copies write).
GameObject* FindBelow(GameObject& root, std::string_view path) {
    if (path.empty() || path == ".") return &root;
    GameObject* at = &root;
    while (!path.empty() && at) {
        auto slash = path.find('/');
        // Without a slash, find gives npos and substr takes the whole rest as the last segment.
        auto part = path.substr(0, slash);
        GameObject* next = nullptr;
        if (part.starts_with("#")) {
            const std::string_view digits = part.substr(1);
            std::size_t i = 0;
            // At most nine digits, so an accepted index is no more than 999999999 and cannot
            // overflow. Other characters still go through the sum below, but ok is false by then
            // and the result is dropped.
            bool ok = !digits.empty() && digits.size() < 10;
            for (char c : digits) {
                ok = ok && c >= '0' && c <= '9';
                i = i * 10 + static_cast<std::size_t>(c - '0');
            }
            // For "#2/#0" the first pass takes the root's third child and the second pass takes
            // that child's first child. An index past the end leaves next null.
            if (ok && i < at->children().size()) next = at->children()[i].get();
        } else {
            // Among children of the same name the first one wins.
            for (auto& ch : at->children())
                if (ch->name == part) {
                    next = ch.get();
                    break;
                }
        }
        // A segment that matched nothing makes this null, which ends the loop and gives the caller
        // nullptr.
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return at;
}

// Touches only what the data gives, so a template copy keeps the template root's own position,
// rotation or scale where a key is absent. The values are local to the parent.
void ReadTransform(const Json& j, GameObject& go, FieldContext& ctx) {
    Transform& t = go.transform();
    if (j.contains("position")) {
        FieldScope s(ctx, "position");
        Vector3 p;
        FieldCodec<Vector3>::Read(j["position"], p, ctx);
        t.SetLocalPosition(p);
    }
    if (j.contains("rotation")) {
        FieldScope s(ctx, "rotation");
        const Json& r = j["rotation"];
        // Four numbers are a quaternion in x, y, z, w order; other shapes go to the Vector3 reader
        // as Euler angles.
        if (r.is_array() && r.size() == 4) {
            float q[4];
            static const char* const names[] = {"x", "y", "z", "w"};
            detail::ReadFloats(r, q, 4, names, ctx, 4);
            t.SetLocalRotation({q[0], q[1], q[2], q[3]});
        } else {
            Vector3 e;
            FieldCodec<Vector3>::Read(r, e, ctx);
            t.SetLocalEulerAngles(e);
        }
    }
    if (j.contains("scale")) {
        FieldScope s(ctx, "scale");
        Vector3 sc{1, 1, 1};
        FieldCodec<Vector3>::Read(j["scale"], sc, ctx);
        t.SetLocalScale(sc);
    }
}

GameObject& BuildOne(const Json& j, Transform* parent, FieldContext& ctx, int index);

// Objects below objects, template copies included: a template that copies itself must end in a
// message, not in a stack overflow.
constexpr int kMaxObjectDepth = 64;
// Spans nested template builds, each of which gets a new FieldContext; a count held in the context
// would restart at every template and never reach the limit.
thread_local int objectDepth = 0;

class ObjectDepthScope {
public:
    explicit ObjectDepthScope(FieldContext& ctx) {
        // Tested before the increment: when Fail throws out of the constructor the destructor does
        // not run, so the count stays balanced. The 64th level still builds and the 65th fails.
        if (objectDepth >= kMaxObjectDepth)
            ctx.Fail("objects nested deeper than " + std::to_string(kMaxObjectDepth) +
                     " levels (a template that copies itself?)");
        ++objectDepth;
    }
    ~ObjectDepthScope() { --objectDepth; }
    ObjectDepthScope(const ObjectDepthScope&) = delete;
    ObjectDepthScope& operator=(const ObjectDepthScope&) = delete;
};

// Adds the components in list order; each is created, then switched on or off if the data says so,
// then given its fields. Bad data throws midway, and the surrounding batch discards what was
// already added.
void BuildComponents(const Json& list, GameObject& go, FieldContext& ctx) {
    if (!list.is_array()) ctx.Fail("expected a list of components");
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Json& c = list[i];
        FieldScope s(ctx, "components[" + std::to_string(i) + "]");
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
            ctx.Fail("a component needs a \"type\" name");
        for (auto& [k, v] : c.items())
            if (k != "type" && k != "enabled" && k != "fields") ctx.Fail("unknown key '" + k + "'");
        std::string typeName = c["type"].get<std::string>();
        auto* type = ComponentRegistry::Find(typeName);
        if (!type) ctx.Fail("unknown component type '" + typeName + "'");
        FieldScope named(ctx, typeName);
        Component* comp = go.AddComponent(typeName);
        if (c.contains("enabled")) {
            bool on = true;
            FieldScope e(ctx, "enabled");
            FieldCodec<bool>::Read(c["enabled"], on, ctx);
            comp->SetEnabled(on);
        }
        // A component without "fields" is still read, from an empty object, so its reader runs in
        // either case.
        type->read(*comp, c.contains("fields") ? c["fields"] : Json::object(), ctx);
    }
}

// Builds one object and, depth first, everything below it. The object is created before its
// transform, components and children are read, so a failure can come when part of the tree exists;
// call this only inside Batch, which discards that part. The index only serves messages about
// objects without a name.
GameObject& BuildOne(const Json& j, Transform* parent, FieldContext& ctx, int index) {
    if (!j.is_object()) ctx.Fail("expected an object");
    // Read ahead of the checks so that their messages can name the object. A name that is not text
    // counts as empty here and is refused below, once the scope is open.
    std::string name = j.contains("name") && j["name"].is_string() ? j["name"].get<std::string>() : "";
    FieldScope where(ctx, name.empty() ? "[" + std::to_string(index) + "]" : name);
    ObjectDepthScope deeper(ctx);
    for (auto& [k, v] : j.items()) {
        bool known = false;
        for (auto* key : kObjectKeys) known = known || k == key;
        if (!known) ctx.Fail("unknown key '" + k + "'");
    }
    if (j.contains("name") && !j["name"].is_string()) ctx.Fail("\"name\" must be text");
    bool active = true;
    if (j.contains("active")) {
        FieldScope s(ctx, "active");
        FieldCodec<bool>::Read(j["active"], active, ctx);
    }

    GameObject* go = nullptr;
    if (j.contains("template")) {
        if (!j["template"].is_string()) ctx.Fail("\"template\" must be a template name");
        // Without this check the code below would add them on top of the template's own components
        // and children.
        if (j.contains("components") || j.contains("children"))
            ctx.Fail("a template copy takes only name, active and transform");
        std::string tname = j["template"].get<std::string>();
        Template t = Template::Load(tname);
        if (!t.valid()) ctx.Fail("no template '" + tname + "'" + (t.error().empty() ? "" : ": " + t.error()));
        // Runs a nested batch with a new context, so paths inside the template start at the
        // template's root, not at the object or scene that uses it.
        go = ObjectBuilder::BuildObject(t.data(), "templates/" + tname + ".json", parent);
        if (!name.empty()) go->name = name;
    } else {
        go = &World::Current().CreateObject(name.empty() ? "GameObject" : name, parent);
    }
    if (!active) go->SetActive(false);
    ReadTransform(j, *go, ctx);
    if (j.contains("components")) BuildComponents(j["components"], *go, ctx);
    if (j.contains("children")) {
        const Json& ch = j["children"];
        if (!ch.is_array()) ctx.Fail("\"children\" must be a list");
        for (std::size_t i = 0; i < ch.size(); ++i)
            BuildOne(ch[i], &go->transform(), ctx, static_cast<int>(i));
    }
    return *go;
}

// Runs a build as one batch: all of it awakes, or none of it exists.
template <class F>
auto Batch(const FieldContext& ctx, F build) {
    World& world = World::Current();
    std::vector<GameObject*> built;
    world.BeginBatch();
    try {
        build(built);
    } catch (const nlohmann::json::exception& e) {  // a value read unchecked: still the file's fault
        world.AbortBatch();
        // Changed to SceneDataError so that callers which catch only that type, such as
        // Instantiate, see it too.
        throw SceneDataError(ctx.Where() + ": " + e.what());
    } catch (...) {
        world.AbortBatch();
        throw;
    }
    world.EndBatch();
    return built;
}

// One root and everything below it; references are paths from that root.
GameObject* BuildRooted(const Json& object, Transform* parent, FieldContext& ctx) {
    GameObject* root = nullptr;
    // Captures root by reference because it is null until BuildOne returns, and the lookups come
    // later, in ResolveDeferred. In Copy the context outlives this call, but lookup must not be
    // used after it, since it refers to a local.
    ctx.lookup = [&root](std::string_view path) { return root ? FindBelow(*root, path) : nullptr; };
    Batch(ctx, [&](std::vector<GameObject*>& built) {
        root = &BuildOne(object, parent, ctx, 0);
        built.push_back(root);
        ctx.ResolveDeferred();
    });
    return root;
}

}  // namespace

// All root objects share one batch, so a reference in the first object may name the last one, and
// one bad object undoes the whole scene.
std::vector<GameObject*> ObjectBuilder::BuildScene(const Json& scene, const std::string& file) {
    FieldContext ctx(file);
    if (!scene.is_object() || !scene.contains("objects") || !scene["objects"].is_array())
        ctx.Fail("a scene is {\"objects\": [...]}");
    for (auto& [k, v] : scene.items())
        if (k != "objects") ctx.Fail("unknown key '" + k + "'");
    // Scene references search the current world by path, unlike those in BuildRooted, which start
    // at the built root.
    ctx.lookup = [](std::string_view path) { return World::Current().Find(path); };
    return Batch(ctx, [&](std::vector<GameObject*>& built) {
        const Json& objects = scene["objects"];
        for (std::size_t i = 0; i < objects.size(); ++i) {
            built.push_back(&BuildOne(objects[i], nullptr, ctx, static_cast<int>(i)));
        }
        ctx.ResolveDeferred();
    });
}

GameObject* ObjectBuilder::BuildObject(const Json& object, const std::string& file, Transform* parent) {
    FieldContext ctx(file);
    return BuildRooted(object, parent, ctx);
}

// Recurses through the children to write what BuildOne reads. "active" is written only when false,
// because BuildOne starts from true. Components and children whose destruction was requested are
// left out.
Json ObjectBuilder::Describe(const GameObject& go, FieldContext& ctx) {
    Json j;
    j["name"] = go.name;
    if (!go.activeSelf()) j["active"] = false;
    const Transform& t = go.transform();
    Vector3 p = t.localPosition(), s = t.localScale();
    Quaternion q = t.localRotation();
    j["position"] = {p.x, p.y, p.z};
    // Four numbers make ReadTransform take its quaternion branch, so a copied rotation does not
    // pass through Euler angles.
    j["rotation"] = {q.x, q.y, q.z, q.w};
    j["scale"] = {s.x, s.y, s.z};
    Json comps = Json::array();
    for (auto& c : go.components()) {
        if (c->DestroyRequested()) continue;
        auto* type = ComponentRegistry::Find(std::type_index(typeid(*c)));
        if (!type) {
            Log::Write("copy of '" + go.name + "' leaves out a component of an unregistered type");
            continue;
        }
        Json fields;
        type->write(*c, fields, ctx);
        Json entry = {{"type", type->name}, {"fields", fields}};
        if (!c->enabled()) entry["enabled"] = false;
        comps.push_back(entry);
    }
    if (!comps.empty()) j["components"] = comps;
    Json children = Json::array();
    for (auto& ch : go.children())
        if (!ch->DestroyRequested()) children.push_back(Describe(*ch, ctx));
    if (!children.empty()) j["children"] = children;
    return j;
}

// Works through scene data: Describe writes the original out and BuildRooted builds it again under
// parent. Errors are not caught here; Instantiate does that.
GameObject* ObjectBuilder::Copy(const GameObject& original, Transform* parent) {
    FieldContext ctx("copy of " + original.name);
    // inside the copy, a reference is a path of child indices from the root
    ctx.writeRef = [&original](const Object* target) -> std::string {
        const GameObject* go = dynamic_cast<const GameObject*>(target);
        // A reference may hold an object, a component or a transform; the last two stand for the
        // object they sit on.
        if (!go) {
            if (auto* c = dynamic_cast<const Component*>(target)) go = &c->gameObject();
            if (auto* t = dynamic_cast<const Transform*>(target)) go = &t->gameObject();
        }
        std::string path;
        // Climbs from the target to the original, putting each step in front. For the first child
        // of the third child, the path is "#0" after one level and "#2/#0" after two.
        for (const GameObject* g = go; g; g = g->parentObject()) {
            if (g == &original) return path.empty() ? "." : path;
            const GameObject* p = g->parentObject();
            if (!p) break;
            std::size_t i = 0;
            while (p->children()[i].get() != g) ++i;
            std::string step = "#";
            step += std::to_string(i);
            if (!path.empty()) {
                step += '/';
                step += path;
            }
            path = std::move(step);
        }
        // An empty path tells the writer that the target does not lie within the original.
        return {};
    };
    Json data = Describe(original, ctx);
    // the same context reads it back, so outside references are found again
    ctx.writeRef = nullptr;
    return BuildRooted(data, parent, ctx);
}

// Only SceneDataError becomes nullptr; other exceptions reach the caller.
GameObject* Instantiate(const GameObject& original, Transform* parent) {
    try {
        return ObjectBuilder::Copy(original, parent);
    } catch (const SceneDataError& e) {
        Log::Write(std::string("copy failed: ") + e.what());
        return nullptr;
    }
}

}  // namespace Tarvo
