/*
 * Gives four small scene components their behaviour: one keeps its object across scene loads, one
 * instantiates a prefab with its own transform, one activates a loading screen and one gives a
 * canvas its camera. They share no state.
 */
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/system/Log.h"
#include "screens/CanvasSetCam.h"
#include "screens/DontDestroyObj.h"
#include "screens/LoadingScreenFixer.h"
#include "screens/PrefabInstantiator.h"

namespace Tarvo {

TARVO_COMPONENT(DontDestroyObj);
TARVO_COMPONENT(PrefabInstantiator);
TARVO_COMPONENT(LoadingScreenFixer);
TARVO_COMPONENT(CanvasSetCam);

void DontDestroyObj::Awake() { DontDestroyOnLoad(gameObject()); }

void PrefabInstantiator::InstantiatePrefab() {
    if (prefab.valid()) prefab.Instantiate(&transform());
}

void LoadingScreenFixer::SetActive() {
    if (GameObject* g = LoadingScreen.get()) g->SetActive(true);
}

void CanvasSetCam::Update() {
    // Both lookups are repeated each frame until they succeed, so a camera that appears late is
    // still picked up.
    if (!cam) cam = Camera::main();
    if (!c) c = GetComponent<Canvas>();
    if (!cam || !c) {
        Log::Write("Camera not set to canvas, canvas component not found");
        return;
    }
    // Only an empty slot is filled: a camera assigned elsewhere stays.
    if (!c->worldCamera) {
        c->worldCamera = cam;
        Log::Write("Camera set complete");
    }
}

}  // namespace Tarvo
