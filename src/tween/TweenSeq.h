#pragma once
#include <functional>
#include <memory>
#include <vector>

namespace Tarvo {

// Runs steps strictly one after another, once or over and over until broken. A step receives a "done"
// callback and calls it once when its animation is over. Copies share one sequence; a started sequence
// keeps itself alive while a step is pending, so a caller may let go of it. A step or completion that
// keeps a copy of its own sequence would keep it alive for ever: capture a TweenSeq only where another
// owner holds it, or not at all.
class TweenSeq {
public:
    using Step = std::function<void(std::function<void()> done)>;

    TweenSeq();

    // Returns a number that Remove takes (steps cannot be compared).
    int Add(Step step);
    void Remove(int step);
    void Clear();
    void OnComplete(std::function<void()> callback);  // replaces

    void Start();
    void StartCycle();
    // Stops the chain; running tweens are left alone and their done callbacks find it broken.
    void Break();
    bool IsComplete() const;

private:
    struct State;
    std::shared_ptr<State> s_;
};

}  // namespace Tarvo
