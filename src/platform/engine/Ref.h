#pragma once
#include <concepts>
#include <cstddef>
#include <memory>

#include "platform/engine/Object.h"

namespace Tarvo {

// A weak handle to a scene object or component: reads as empty once the target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT
    Ref(T* p) : ptr_(p) {   // NOLINT: a Ref is made from a pointer wherever one is handed over
        if (p) life_ = static_cast<const Object*>(p)->LifeToken();
    }
    Ref(T& p) : Ref(&p) {}  // NOLINT
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& o) : ptr_(o.get()) {  // NOLINT
        if (ptr_) life_ = static_cast<const Object*>(ptr_)->LifeToken();
    }

    T* get() const { return (ptr_ && !life_.expired()) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() {
        ptr_ = nullptr;
        life_.reset();
    }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<char> life_;
};

}  // namespace Tarvo
