#pragma once
#include <functional>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/World.h"

namespace Tarvo {

// The managers' rule: the first one created wins and stays the Instance; a later copy (typically the one
// in the next scene) destroys its own scene object at once. Call Claim from Awake:
//     void Awake() override { if (!Singleton<SlotPlayer>::Claim(*this)) return; ... }
template <class T>
class Singleton {
public:
    static T* Instance() { return instance_.get(); }
    // True when `self` is (now) the instance; false when another one already was (self is then destroyed).
    static bool Claim(T& self) {
        T* existing = instance_.get();
        if (existing && existing != &self) {
            Destroy(&self.gameObject());
            return false;
        }
        instance_ = &self;
        return true;
    }
    // As Claim; a copy that loses first hands the instance what its scene gave it (labels, templates of the
    // scene now shown), so the one that stays serves the new scene:
    //     if (!Singleton<T>::Claim(*this, &T::TakeOver)) return;
    template <class HandOver>
    static bool Claim(T& self, HandOver&& handOver) {
        T* existing = instance_.get();
        if (existing && existing != &self) std::invoke(std::forward<HandOver>(handOver), *existing, self);
        return Claim(self);
    }
    // "Take the latest" managers simply overwrite.
    static void Set(T* latest) { instance_ = latest; }
    static void Release(T& self) {
        if (instance_.get() == &self) instance_.reset();
    }

private:
    static inline Ref<T> instance_;
};

}  // namespace Tarvo
