/*
 * Starts all steps with one shared done callback; the call that brings ended up to count runs
 * completeAction, so each step must call done exactly once. The callback holds the State, so a run
 * can finish after the ParallelTween is gone.
 */
#include "tween/ParallelTween.h"

namespace Tarvo {

ParallelTween::ParallelTween() : s_(std::make_shared<State>()) {}

void ParallelTween::Add(Step step) {
    s_->steps.push_back(std::move(step));
    ++s_->count;
}

void ParallelTween::Start(std::function<void()> completeAction) {
    auto s = s_;
    s->completeAction = std::move(completeAction);
    if (s->steps.empty()) {
        // With no steps nobody would call done, so completion is reported at once.
        if (s->completeAction) s->completeAction();
        return;
    }
    auto done = [s] {
        if (++s->ended == s->count && s->completeAction) {
            auto action = s->completeAction;
            action();
        }
    };
    const auto steps = s->steps;  // a step may add to the list while the others start
    for (const auto& step : steps) step(done);
}

}  // namespace Tarvo
