/*
 * Tracks the current place in the data for error messages and holds back reference lookups until
 * ResolveDeferred runs them.
 */
#include "platform/engine/FieldContext.h"

namespace Tarvo {

std::string FieldContext::Where() const {
    std::string w = file_;
    bool first = true;
    for (auto& p : where_) {
        // The parts "list", "[2]" and "x" in a.json give "a.json: list[2].x".
        w += first ? ": " : (p.starts_with("[") ? "" : ".");
        w += p;
        first = false;
    }
    return w;
}

void FieldContext::Fail(const std::string& message) const { throw SceneDataError(Where() + ": " + message); }

void FieldContext::Defer(std::function<void(FieldContext&)> resolve) {
    // The place is saved with the callback, so a late failure still names where the reference was
    // read.
    deferred_.push_back({where_, std::move(resolve)});
}

void FieldContext::ResolveDeferred() {
    auto saved = where_;
    for (auto& p : deferred_) {
        where_ = p.where;
        p.resolve(*this);
    }
    deferred_.clear();
    where_ = saved;
}

std::size_t FieldContext::AddExternal(Object* target) {
    externals_.push_back(target);
    return externals_.size() - 1;
}

Object* FieldContext::External(std::size_t index) const {
    // An index past the end gives null.
    return index < externals_.size() ? externals_[index] : nullptr;
}

}  // namespace Tarvo
