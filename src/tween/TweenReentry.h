#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Tarvo {

// Tween callbacks may replace callbacks, reuse or remove tween objects, even the one running them. What
// they let go of is kept here until the outermost tween call returns, so nothing is freed under a caller.
class TweenReentry {
public:
    TweenReentry() { ++depth_; }
    ~TweenReentry() {
        if (--depth_ == 0 && !kept_.empty()) {
            auto dead = std::move(kept_);
            kept_.clear();
        }
    }
    TweenReentry(const TweenReentry&) = delete;
    TweenReentry& operator=(const TweenReentry&) = delete;

    static bool Active() { return depth_ > 0; }

    // Takes `value` out of its place; it is destroyed now, or later when a tween call is running.
    template <class T>
    static void Retire(T& value) {
        T old = std::move(value);
        value = T{};
        if (depth_ > 0) kept_.push_back(std::make_shared<T>(std::move(old)));
    }

private:
    static inline int depth_ = 0;
    static inline std::vector<std::shared_ptr<void>> kept_;
};

// A callback that stays where it is while it runs, even when it is replaced from inside itself.
template <class Sig>
class TweenCallback {
public:
    void Set(std::function<Sig> f) {
        if (fn_ && TweenReentry::Active()) TweenReentry::Retire(fn_);
        if (fn_) {
            *fn_ = std::move(f);
        } else if (f) {
            fn_ = std::make_unique<std::function<Sig>>(std::move(f));
        }
    }
    explicit operator bool() const { return fn_ && *fn_; }
    template <class... A>
    void operator()(A&&... args) const {
        if (fn_ && *fn_) (*fn_)(std::forward<A>(args)...);
    }

private:
    std::unique_ptr<std::function<Sig>> fn_;
};

}  // namespace Tarvo
