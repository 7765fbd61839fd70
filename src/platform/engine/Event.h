#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Tarvo {

// Unsubscribes when destroyed, so a destroyed listener is never called.
class Subscription {
public:
    Subscription() = default;
    Subscription(std::function<void()> unsubscribe) : unsubscribe_(std::move(unsubscribe)) {}  // NOLINT
    Subscription(Subscription&& o) noexcept : unsubscribe_(std::exchange(o.unsubscribe_, nullptr)) {}
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            Reset();
            unsubscribe_ = std::exchange(o.unsubscribe_, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }
    void Reset() {
        if (unsubscribe_) std::exchange(unsubscribe_, nullptr)();
    }
    bool Active() const { return static_cast<bool>(unsubscribe_); }

private:
    std::function<void()> unsubscribe_;
};

// A list of callbacks raised synchronously in subscription order. Callbacks may subscribe or unsubscribe
// while it is being raised: the ones added then wait for the next raise, the ones removed are skipped.
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    Event() : impl_(std::make_shared<Impl>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] Subscription Subscribe(Callback cb) {
        auto id = impl_->nextId++;
        impl_->entries.push_back({id, std::make_shared<Callback>(std::move(cb))});
        std::weak_ptr<Impl> weak = impl_;
        return Subscription([weak, id] {
            if (auto impl = weak.lock()) impl->Remove(id);
        });
    }

    // A callback may destroy the event's owner (and the event): the raise goes on over state it holds
    // itself, so the callbacks still waiting are served and nothing freed is read.
    void Raise(Args... args) const {
        if (impl_->entries.empty()) return;
        auto impl = impl_;
        auto snapshot = impl->entries;  // the callbacks stay alive while they run
        for (auto& e : snapshot) {
            if (!impl->Has(e.id)) continue;
            (*e.cb)(args...);
        }
    }

    std::size_t Count() const { return impl_->entries.size(); }
    bool Empty() const { return impl_->entries.empty(); }
    void Clear() { impl_->entries.clear(); }

private:
    struct Entry {
        std::uint64_t id;
        std::shared_ptr<Callback> cb;
    };
    struct Impl {
        std::vector<Entry> entries;
        std::uint64_t nextId = 1;
        void Remove(std::uint64_t id) {
            std::erase_if(entries, [id](const Entry& e) { return e.id == id; });
        }
        bool Has(std::uint64_t id) const {
            for (auto& e : entries)
                if (e.id == id) return true;
            return false;
        }
    };
    std::shared_ptr<Impl> impl_;
};

}  // namespace Tarvo
