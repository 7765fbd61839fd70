#include "platform/engine/Event.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Tarvo {
namespace {

// An owner replaced from inside its own event (a timer restarting its period, an account rebuilt) while a
// second listener still waits: the raise goes on over state it holds itself, not the dead owner's.
TEST(Events, AListenerMayDestroyTheOwnerWhileOthersWait) {
    struct Owner {
        Event<int> changed;
    };
    auto owner = std::make_unique<Owner>();
    std::vector<int> seen;
    Subscription first = owner->changed.Subscribe([&](int v) {
        owner.reset();
        seen.push_back(v);
    });
    Subscription second = owner->changed.Subscribe([&](int v) { seen.push_back(v * 10); });
    Subscription third = owner->changed.Subscribe([&](int v) { seen.push_back(v * 100); });
    owner->changed.Raise(1);
    EXPECT_EQ(seen, (std::vector<int>{1, 10, 100}));
    first.Reset();  // the tokens outlive the event harmlessly
    second.Reset();
}

}  // namespace
}  // namespace Tarvo
