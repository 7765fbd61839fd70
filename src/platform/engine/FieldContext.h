#pragma once
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvo {

class GameObject;
class Object;

// Bad scene or template data: the message names the file and the place in it.
class SceneDataError : public std::runtime_error {
public:
    explicit SceneDataError(const std::string& m) : std::runtime_error(m) {}
};

// Where designer values are being read from or written to, and how references between objects resolve.
class FieldContext {
public:
    explicit FieldContext(std::string file) : file_(std::move(file)) {}

    // The place being read, for messages: "scenes/lobby.json: Canvas/Balance > BalanceGUIController.text".
    void Push(std::string_view part) { where_.emplace_back(part); }
    void Pop() { where_.pop_back(); }
    std::string Where() const;
    [[noreturn]] void Fail(const std::string& message) const;

    // References resolve after every object of the batch exists.
    void Defer(std::function<void(FieldContext&)> resolve);
    void ResolveDeferred();
    std::function<GameObject*(std::string_view path)> lookup;

    // Copying a live object: a reference to something outside the copy keeps pointing there.
    std::function<std::string(const Object* target)> writeRef;  // empty string: outside, use External
    std::size_t AddExternal(Object* target);
    Object* External(std::size_t index) const;

    const std::string& file() const { return file_; }

private:
    std::string file_;
    std::vector<std::string> where_;
    struct Pending {
        std::vector<std::string> where;
        std::function<void(FieldContext&)> resolve;
    };
    std::vector<Pending> deferred_;
    std::vector<Object*> externals_;
};

// Pushes a place for the lifetime of a scope.
class FieldScope {
public:
    FieldScope(FieldContext& c, std::string_view part) : c_(c) { c_.Push(part); }
    ~FieldScope() { c_.Pop(); }
    FieldScope(const FieldScope&) = delete;
    FieldScope& operator=(const FieldScope&) = delete;

private:
    FieldContext& c_;
};

}  // namespace Tarvo
