#pragma once
#include "platform/engine/Core.h"

namespace Tarvo {

// Shows a loading screen object on request.
class LoadingScreenFixer : public Component {
public:
    Ref<GameObject> LoadingScreen;
    static void Fields(FieldList<LoadingScreenFixer>& f) {
        f("LoadingScreen", &LoadingScreenFixer::LoadingScreen);
    }
    static void Methods(MethodList<LoadingScreenFixer>& m) { m("SetActive", &LoadingScreenFixer::SetActive); }
    void SetActive();
};

}  // namespace Tarvo
