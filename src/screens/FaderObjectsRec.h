#pragma once
#include <vector>

#include "screens/FaderObject.h"

namespace Tarvo {

// The objects a window fades, gathered once: a root and everything below it, depth first in child order
// (fObjects), and the roots alone (parents), which are what gets switched on and off.
class FaderObjectsRec {
public:
    std::vector<FaderObject> fObjects;
    std::vector<FaderObject> parents;

    FaderObjectsRec() = default;
    explicit FaderObjectsRec(GameObject& root);

    void SetAlpha(float alpha);
    void SetAlphaK(float k);
    void SetActive(bool activity);
    void SetInitState();
    // Takes the other record's objects and roots that are not here yet.
    void Add(const FaderObjectsRec& other);

private:
    void Gather(GameObject& go);
};

}  // namespace Tarvo
