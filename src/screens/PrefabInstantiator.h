#pragma once
#include "platform/engine/Core.h"

namespace Tarvo {

// Copies a template under itself when asked.
class PrefabInstantiator : public Component {
public:
    Template prefab;
    static void Fields(FieldList<PrefabInstantiator>& f) { f("prefab", &PrefabInstantiator::prefab); }
    static void Methods(MethodList<PrefabInstantiator>& m) {
        m("InstantiatePrefab", &PrefabInstantiator::InstantiatePrefab);
    }
    void InstantiatePrefab();
};

}  // namespace Tarvo
