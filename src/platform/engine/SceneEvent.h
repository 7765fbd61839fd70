#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Fields.h"

namespace Tarvo {

// An event that designers bind in scene data to methods of components, as a list of calls:
//     "LineEvent": [{"target": "Bonus", "method": "AddLevelProgress_100"},
//                   {"target": "Sound", "method": "SoundMaster.SetVolume", "arg": 0.5}]
// Code may listen too. Copies of the record that holds it share one event (a pay-table row and its wild
// variants raise the same bonus). A call whose target is gone is skipped.
class SceneEvent {
public:
    SceneEvent() : impl_(std::make_shared<Impl>()) {}

    void Invoke() const;
    [[nodiscard]] Subscription AddListener(std::function<void()> listener) {
        return impl_->listeners.Subscribe(std::move(listener));
    }
    // Drops every code listener (in every copy: they share the event); the designer-bound calls stay. A
    // listener dropped while the event is being invoked is not called.
    //     shop.onPurchase.RemoveAllListeners();
    void RemoveAllListeners() { impl_->listeners.Clear(); }
    std::size_t Listeners() const { return impl_->listeners.Count(); }
    std::size_t BoundCalls() const { return impl_->calls.size(); }
    bool Empty() const { return impl_->calls.empty() && impl_->listeners.Empty(); }

    struct Call {
        Ref<Component> target;
        std::string method;  // "Type.Method" as resolved
        Json arg;            // null for a call without argument
        std::function<void(Component&)> run;
    };
    const std::vector<Call>& calls() const { return impl_->calls; }
    void AddCall(Call call) { impl_->calls.push_back(std::move(call)); }

private:
    struct Impl {
        std::vector<Call> calls;
        Event<> listeners;
    };
    std::shared_ptr<Impl> impl_;
};

template <>
struct FieldCodec<SceneEvent> {
    static void Read(const Json& j, SceneEvent& e, FieldContext& ctx);
    static Json Write(const SceneEvent& e, FieldContext& ctx);
};

}  // namespace Tarvo
