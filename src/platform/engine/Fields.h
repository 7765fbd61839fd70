/*
 * Maps C++ members to JSON by name, so that scene data can fill components and records and be
 * written back from them. A type lists its members in a static Fields function; FieldsOf caches
 * that list, ReadFields and WriteFields walk it, and each entry hands its value to the FieldCodec
 * of the member's type, which may recurse into records and lists. Object references given as paths
 * are only queued while reading and are set when the context resolves its deferred work, so the
 * objects read must stay where they are until then. RegisterComponent wraps all this in
 * type-erased functions for the component registry.
 */
#pragma once
#include <array>
#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldContext.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/system/JsonText.h"

namespace Tarvo {

using Json = nlohmann::json;

// How one type of designer value is read from scene data and written back. Specialise it for new kinds of
// value (a sprite, a sound clip).
template <class T, class = void>
struct FieldCodec;

template <class C>
class FieldList;

// Records and components declare their designer values once:
//     static void Fields(FieldList<SlotIcon>& f) { f("iconSprite", &SlotIcon::iconSprite)("name",
//     &SlotIcon::name); }
template <class T>
concept HasFields = requires(FieldList<T>& f) {
    // The parameter must accept FieldList<T>, so a Fields function inherited from a base, which
    // takes the base's own list, does not count. Such a type needs its own Fields that calls
    // Inherit.
    T::Fields(f);
};

// Collects the designer values of C in declaration order. Both call operator and Inherit return
// the list, so declarations can be chained.
template <class C>
class FieldList {
public:
    // One named value with its member pointer hidden behind two functions, so members of different
    // types fit in one vector.
    struct Field {
        std::string name;
        std::function<void(C&, const Json&, FieldContext&)> read;
        std::function<Json(const C&, FieldContext&)> write;
    };

    // B is deduced apart from C because &Derived::member has the type of a pointer into the base
    // when the base declares the member. The codec is picked from the member's type M at compile
    // time.
    template <class M, class B>
    requires std::derived_from<C, B> FieldList& operator()(const char* name, M B::*member) {
        fields_.push_back({name,
                           [member](C& c, const Json& j, FieldContext& ctx) {
                               FieldCodec<M>::Read(j, static_cast<B&>(c).*member, ctx);
                           },
                           [member](const C& c, FieldContext& ctx) {
                               return FieldCodec<M>::Write(static_cast<const B&>(c).*member, ctx);
                           }});
        return *this;
    }
    // The designer values of a base class, read as this type's own.
    template <class B>
    requires std::derived_from<C, B> && HasFields<B> FieldList& Inherit() {
        // The base list is temporary, so its functions are copied into wrappers that take a C and
        // pass it on as a B. Entries land at the point of the call: a field declared later under
        // the same name wins in both reading and writing.
        FieldList<B> base;
        B::Fields(base);
        for (auto& f : base.fields())
            fields_.push_back({f.name, [r = f.read](C& c, const Json& j, FieldContext& ctx) { r(c, j, ctx); },
                               [w = f.write](const C& c, FieldContext& ctx) { return w(c, ctx); }});
        return *this;
    }
    const std::vector<Field>& fields() const { return fields_; }

private:
    std::vector<Field> fields_;
};

// Built on the first call for each T and kept for the rest of the run, so the returned reference
// stays valid. A type without Fields gets an empty list, which makes every key in its data an
// unknown field.
template <class T>
const FieldList<T>& FieldsOf() {
    static const FieldList<T> list = [] {
        FieldList<T> l;
        if constexpr (HasFields<T>) T::Fields(l);
        return l;
    }();
    return list;
}

// Reads an object of named fields; a name the type does not have is an error (a typo must not pass).
template <class T>
void ReadFields(T& target, const Json& j, FieldContext& ctx) {
    if (!j.is_object()) ctx.Fail("expected an object of fields, got " + std::string(j.type_name()));
    auto& list = FieldsOf<T>();
    // Fields are read in the order of the JSON object's keys, not of their declaration, so no
    // field may rely on another having been read. Names missing from the data leave their members
    // untouched, and a failure partway leaves the earlier ones already changed.
    for (auto& [key, value] : j.items()) {
        const typename FieldList<T>::Field* found = nullptr;
        for (auto& f : list.fields())
            if (f.name == key) found = &f;
        if (!found) ctx.Fail("unknown field '" + key + "'");
        // Opened after the lookup, so an unknown name is reported at the enclosing place and a bad
        // value at the field itself.
        FieldScope scope(ctx, key);
        found->read(target, value, ctx);
    }
}

// Writes every declared field, including those still at their defaults, so the result can be fed
// back to ReadFields.
template <class T>
Json WriteFields(const T& source, FieldContext& ctx) {
    Json j = Json::object();
    for (auto& f : FieldsOf<T>().fields()) j[f.name] = f.write(source, ctx);
    return j;
}

// ---- codecs of the common kinds ----

template <>
struct FieldCodec<bool> {
    static void Read(const Json& j, bool& v, FieldContext& ctx) {
        if (!j.is_boolean()) ctx.Fail("expected true or false, got " + std::string(j.type_name()));
        v = j.get<bool>();
    }
    static Json Write(bool v, FieldContext&) { return v; }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    // The checks go from kind to wholeness to range so that each failure gets its own message:
    // text, 1.5 and, for a std::uint8_t, 300 fail at different lines. The member is assigned only
    // after all three pass.
    static void Read(const Json& j, T& v, FieldContext& ctx) {
        if (!j.is_number()) ctx.Fail("expected a whole number, got " + std::string(j.type_name()));
        if (!JsonText::IsWhole(j)) ctx.Fail("expected a whole number, got " + j.dump());
        const std::optional<T> n = JsonText::Whole<T>(j);
        if (!n) ctx.Fail("number out of range (" + JsonText::RangeOf<T>() + "): " + j.dump());
        v = *n;
    }
    static Json Write(T v, FieldContext&) { return v; }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static void Read(const Json& j, T& v, FieldContext& ctx) {
        if (!j.is_number()) ctx.Fail("expected a number, got " + std::string(j.type_name()));
        const std::optional<T> r = JsonText::Real<T>(j);
        if (!r) ctx.Fail("number out of range: " + j.dump());
        v = *r;
    }
    static Json Write(T v, FieldContext&) { return v; }
};

// Enumerations are stored as their numbers.
template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
    using U = std::underlying_type_t<T>;
    static void Read(const Json& j, T& v, FieldContext& ctx) {
        U u{};
        // Only the range of the underlying type is checked, so a number that matches no enumerator
        // is still accepted.
        FieldCodec<U>::Read(j, u, ctx);
        v = static_cast<T>(u);
    }
    static Json Write(T v, FieldContext&) { return static_cast<U>(v); }
};

template <>
struct FieldCodec<std::string> {
    static void Read(const Json& j, std::string& v, FieldContext& ctx) {
        if (!j.is_string()) ctx.Fail("expected text, got " + std::string(j.type_name()));
        v = j.get<std::string>();
    }
    static Json Write(const std::string& v, FieldContext&) { return v; }
};

namespace detail {
inline float ReadFloat(const Json& j, FieldContext& ctx) {
    const std::optional<float> r = JsonText::Real<float>(j);
    if (!r) ctx.Fail("number out of range: " + j.dump());
    return *r;
}
// Fills up to n consecutive floats from an array by position or from an object by part name.
// `required` applies to arrays only: an object may name any subset, even none, and the parts it
// leaves out keep their values.
inline void ReadFloats(const Json& j, float* out, std::size_t n, const char* const* names, FieldContext& ctx,
                       std::size_t required) {
    if (j.is_array()) {
        if (j.size() < required || j.size() > n)
            ctx.Fail("expected " + std::to_string(required) + " to " + std::to_string(n) + " numbers");
        for (std::size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_number()) ctx.Fail("expected numbers, got " + j.dump());
            out[i] = ReadFloat(j[i], ctx);
        }
        return;
    }
    if (j.is_object()) {
        for (auto& [k, v] : j.items()) {
            std::size_t i = 0;
            while (i < n && k != names[i]) ++i;
            // The search stops at n when no name matched, and that would be one past the end of
            // `out`.
            if (i == n) ctx.Fail("unknown part '" + k + "'");
            if (!v.is_number()) ctx.Fail("expected a number for '" + k + "'");
            out[i] = ReadFloat(v, ctx);
        }
        return;
    }
    ctx.Fail("expected an array of numbers, got " + std::string(j.type_name()));
}
}  // namespace detail

template <>
struct FieldCodec<Vector2> {
    static void Read(const Json& j, Vector2& v, FieldContext& ctx) {
        static const char* const names[] = {"x", "y"};
        // Passing the address of x relies on the components lying next to each other in the order
        // of `names`.
        detail::ReadFloats(j, &v.x, 2, names, ctx, 2);
    }
    static Json Write(const Vector2& v, FieldContext&) { return Json::array({v.x, v.y}); }
};

template <>
struct FieldCodec<Vector3> {
    static void Read(const Json& j, Vector3& v, FieldContext& ctx) {
        static const char* const names[] = {"x", "y", "z"};
        // Two numbers are enough: [4, 5] sets x and y and leaves z as it was.
        detail::ReadFloats(j, &v.x, 3, names, ctx, 2);
    }
    static Json Write(const Vector3& v, FieldContext&) { return Json::array({v.x, v.y, v.z}); }
};

// A colour: [r, g, b(, a)] in 0..1, or "#rrggbb" / "#rrggbbaa".
template <>
struct FieldCodec<Color> {
    static void Read(const Json& j, Color& c, FieldContext& ctx);
    static Json Write(const Color& c, FieldContext&) { return Json::array({c.r, c.g, c.b, c.a}); }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void Read(const Json& j, std::vector<T>& v, FieldContext& ctx) {
        if (!j.is_array()) ctx.Fail("expected a list, got " + std::string(j.type_name()));
        // Clearing first makes every element start from its defaults. With resize alone, old
        // elements would survive and show through wherever a record in the data omits a field.
        v.clear();
        v.resize(j.size());  // sized once: deferred references keep pointing at these elements
        for (std::size_t i = 0; i < j.size(); ++i) {
            FieldScope scope(ctx, "[" + std::to_string(i) + "]");
            FieldCodec<T>::Read(j[i], v[i], ctx);
        }
    }
    static Json Write(const std::vector<T>& v, FieldContext& ctx) {
        Json a = Json::array();
        for (auto& e : v) a.push_back(FieldCodec<T>::Write(e, ctx));
        return a;
    }
};

template <class T, std::size_t N>
struct FieldCodec<std::array<T, N>> {
    static void Read(const Json& j, std::array<T, N>& v, FieldContext& ctx) {
        // A shorter list is allowed and overwrites only the first elements; the rest keep their
        // values, unlike in a vector, which is replaced whole.
        if (!j.is_array() || j.size() > N) ctx.Fail("expected a list of at most " + std::to_string(N));
        for (std::size_t i = 0; i < j.size(); ++i) {
            FieldScope scope(ctx, "[" + std::to_string(i) + "]");
            FieldCodec<T>::Read(j[i], v[i], ctx);
        }
    }
    static Json Write(const std::array<T, N>& v, FieldContext& ctx) {
        Json a = Json::array();
        for (auto& e : v) a.push_back(FieldCodec<T>::Write(e, ctx));
        return a;
    }
};

// A record with its own Fields.
template <class T>
struct FieldCodec<T, std::enable_if_t<HasFields<T> && !std::is_base_of_v<Component, T>>> {
    static void Read(const Json& j, T& v, FieldContext& ctx) {
        // Null leaves the record as it is, so its defaults stand.
        if (!j.is_null()) ReadFields(v, j, ctx);
    }
    static Json Write(const T& v, FieldContext& ctx) { return WriteFields(v, ctx); }
};

// A reference to another object: its path ("Canvas/Balance/Text"), or null. For a component type, the
// component of that type on the object at the path.
template <class T>
struct FieldCodec<Ref<T>> {
    static void Read(const Json& j, Ref<T>& ref, FieldContext& ctx) {
        // Dropped at once, so the old target is not visible while a path waits to be resolved.
        ref.reset();
        if (j.is_null()) return;
        if (j.is_object() && j.contains("$ext")) {
            const std::optional<std::size_t> at = JsonText::Whole<std::size_t>(j["$ext"]);
            if (!at) ctx.Fail("expected the index of an outside object, got " + j["$ext"].dump());
            Object* o = ctx.External(*at);
            // An outside object of another type turns into an empty reference here, whereas a path
            // to an object without the wanted component is an error.
            ref = dynamic_cast<T*>(o);
            return;
        }
        if (!j.is_string()) ctx.Fail("expected the path of an object, got " + std::string(j.type_name()));
        std::string path = j.get<std::string>();
        // The lambda keeps the address of the reference but its own copy of the path. The object
        // or list that holds the reference must therefore not move or be destroyed before
        // ResolveDeferred runs.
        ctx.Defer([&ref, path](FieldContext& c) {
            GameObject* go = c.lookup ? c.lookup(path) : nullptr;
            if (!go) c.Fail("no object at '" + path + "'");
            if constexpr (std::is_same_v<T, GameObject>) {
                ref = go;
            } else if constexpr (std::is_same_v<T, Transform>) {
                ref = &go->transform();
            } else {
                T* t = go->GetComponent<T>();
                if (!t) c.Fail("the object at '" + path + "' has no such component");
                ref = t;
            }
        });
    }
    static Json Write(const Ref<T>& ref, FieldContext& ctx) {
        T* t = ref.get();
        if (!t) return nullptr;
        // A path is preferred. With no writeRef, or an empty answer from it, the target is stored
        // in the context and its index written, which only a read through a context holding the
        // same externals can turn back into the object.
        if (ctx.writeRef) {
            std::string path = ctx.writeRef(t);
            if (!path.empty()) return path;
        }
        return Json{{"$ext", ctx.AddExternal(t)}};
    }
};

namespace detail {
std::string ShortTypeName(const char* qualified);
}

// The methods of a component that designers may bind to scene events, with no argument or one that the
// binding supplies:
//     static void Methods(MethodList<SlotEvents>& m) { m("AddLevelProgress_100",
//     &SlotEvents::AddLevelProgress_100); }
template <class C>
class MethodList {
public:
    // Binding has two stages: the stored function checks the argument once and returns a callable,
    // which then takes the component on each call. The cast there is unchecked, so the callable
    // must be given a C.
    MethodList& operator()(const char* name, void (C::*method)()) {
        methods_.push_back({name, [method](const Json& arg, FieldContext& ctx) {
                                if (!arg.is_null()) ctx.Fail("this method takes no argument");
                                return std::function<void(Component&)>(
                                    [method](Component& c) { (static_cast<C&>(c).*method)(); });
                            }});
        return *this;
    }
    template <class A>
    MethodList& operator()(const char* name, void (C::*method)(A)) {
        using V = std::remove_cvref_t<A>;
        // The argument is decoded when the binding is made and captured by value, so bad data
        // fails at that point and every later call passes the same value. V drops const and
        // reference, so a method taking const std::string& is decoded as std::string.
        methods_.push_back({name, [method](const Json& arg, FieldContext& ctx) {
                                V value{};
                                FieldCodec<V>::Read(arg, value, ctx);
                                return std::function<void(Component&)>(
                                    [method, value](Component& c) { (static_cast<C&>(c).*method)(value); });
                            }});
        return *this;
    }
    std::vector<ComponentRegistry::Method>& methods() { return methods_; }

private:
    std::vector<ComponentRegistry::Method> methods_;
};

template <class T>
concept HasMethods = requires(MethodList<T>& m) {
    T::Methods(m);
};

// Builds the registry entry of T from its name, its fields and, where it declares them, its
// methods. The functions take a plain Component and cast it to T unchecked, so they must only be
// used on components of this type.
template <class T>
bool RegisterComponent(const char* qualifiedName) {
    ComponentRegistry::Type type;
    type.name = detail::ShortTypeName(qualifiedName);
    type.id = std::type_index(typeid(T));
    type.create = [] { return std::make_unique<T>(); };
    type.read = [](Component& c, const Json& j, FieldContext& ctx) {
        auto& t = static_cast<T&>(c);
        ReadFields(t, j, ctx);
        // Runs before deferred references are resolved, so an OnValidate must expect references
        // given as paths to be empty still.
        t.OnValidate();
    };
    type.write = [](const Component& c, Json& j, FieldContext& ctx) {
        j = WriteFields(static_cast<const T&>(c), ctx);
    };
    if constexpr (HasMethods<T>) {
        MethodList<T> list;
        T::Methods(list);
        type.methods = std::move(list.methods());
    }
    return ComponentRegistry::Add(std::move(type));
}

}  // namespace Tarvo

// The second level makes __COUNTER__ expand to its number before ## pastes it; pasting directly
// would yield the same name each time and clash when one .cpp file registers two types.
#define TARVO_CONCAT_INNER(a, b) a##b
#define TARVO_CONCAT(a, b) TARVO_CONCAT_INNER(a, b)
// Registers a component type by its (unqualified) name, from its .cpp file.
#define TARVO_COMPONENT(T)                                                          \
    [[maybe_unused]] static const bool TARVO_CONCAT(tarvoRegistered, __COUNTER__) = \
        ::Tarvo::RegisterComponent<T>(#T)
