/*
 * Flattens a root and its descendants into one list of captured objects and passes fades on to
 * them. The roots are also kept in parents, so whole windows can be switched without touching the
 * children's own active flags.
 */
#include "screens/FaderObjectsRec.h"

#include <algorithm>

namespace Tarvo {

FaderObjectsRec::FaderObjectsRec(GameObject& root) {
    parents.emplace_back(root);
    Gather(root);
}

void FaderObjectsRec::Gather(GameObject& go) {
    fObjects.emplace_back(go);
    for (auto& child : go.children()) Gather(*child);
}

void FaderObjectsRec::SetAlpha(float alpha) {
    for (auto& f : fObjects) f.SetAlpha(alpha);
}

void FaderObjectsRec::SetAlphaK(float k) {
    for (auto& f : fObjects) f.SetAlphaK(k);
}

void FaderObjectsRec::SetActive(bool activity) {
    for (auto& f : parents) f.SetActive(activity);
}

void FaderObjectsRec::SetInitState() {
    // Each object returns to its own captured active state, so a child that was hidden at capture
    // is hidden again.
    for (auto& f : fObjects) f.SetInitState();
}

void FaderObjectsRec::Add(const FaderObjectsRec& other) {
    auto merge = [](std::vector<FaderObject>& into, const std::vector<FaderObject>& from) {
        for (auto& f : from) {
            // Matched by scene object: one already listed here keeps the state captured first.
            bool present = std::any_of(into.begin(), into.end(),
                                       [&](const FaderObject& g) { return g.gOb.get() == f.gOb.get(); });
            if (!present) into.push_back(f);
        }
    };
    merge(fObjects, other.fObjects);
    merge(parents, other.parents);
}

}  // namespace Tarvo
