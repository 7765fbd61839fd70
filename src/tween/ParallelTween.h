#pragma once
#include <functional>
#include <memory>
#include <vector>

namespace Tarvo {

// Starts every step together and reports once all of them called their done callback. Serves one run.
class ParallelTween {
public:
    using Step = std::function<void(std::function<void()> done)>;

    ParallelTween();
    void Add(Step step);
    void Start(std::function<void()> completeAction);

private:
    struct State {
        std::vector<Step> steps;
        int count = 0;
        int ended = 0;
        std::function<void()> completeAction;
    };
    std::shared_ptr<State> s_;
};

}  // namespace Tarvo
