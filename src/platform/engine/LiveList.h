#pragma once
#include <algorithm>
#include <vector>

namespace Tarvo {

// The live members of a kind (renderers, cameras, canvases, colliders), in the order they joined, so the
// backend and the queries walk those alone instead of the whole scene. A member joins when it wakes and
// leaves when destroyed; leaving is safe to call twice.
template <class T>
class LiveList {
public:
    static const std::vector<T*>& All() { return List(); }

protected:
    void Join(T* self) {
        if (listed_) return;
        List().push_back(self);
        listed_ = true;
    }
    void Leave(T* self) {
        if (!listed_) return;
        std::erase(List(), self);
        listed_ = false;
    }

private:
    static std::vector<T*>& List() {
        static auto* list = new std::vector<T*>();
        return *list;
    }
    bool listed_ = false;
};

}  // namespace Tarvo
