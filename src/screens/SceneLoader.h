#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Core.h"
#include "screens/GuiController.h"
#include "screens/PopUpsController.h"
#include "screens/SceneLoadOperation.h"
#include "screens/SimpleSlider.h"

namespace Tarvo {

// Loads a scene behind a loading window whose bar fills in 25 steps at a pace that follows the real load,
// and switches once both the bar and the load are done (a second later, so the full bar is seen).
class SceneLoader : public Component {
public:
    using Progress = std::function<void(float)>;
    using CallBack = std::function<void()>;

    Template LoadGroupPrefab;
    float loadProgress = 0;
    Ref<GuiController> mGUI;
    Ref<PopUpsController> LoadGroup;
    Ref<SimpleSlider> simpleSlider;

    // The load routine's state; public so a run can be watched.
    float apprLoadTime = 0.25f;
    float apprLoadTimeMin = 0.2f;
    float apprLoadTimeMax = 3.0f;
    int steps = 25;
    float iStep = 0.04f;
    float loadTime = 0;

    static void Fields(FieldList<SceneLoader>& f) { f("LoadGroupPrefab", &SceneLoader::LoadGroupPrefab); }
    static void Methods(MethodList<SceneLoader>& m) {
        m("LoadScene", static_cast<void (SceneLoader::*)(int)>(&SceneLoader::LoadScene))(
            "LoadSceneByName",
            static_cast<void (SceneLoader::*)(const std::string&)>(&SceneLoader::LoadScene))(
            "ReLoadCurrentScene", &SceneLoader::ReLoadCurrentScene);
    }

    static SceneLoader* Instance();

    void LoadScene(int scene) { LoadScene(scene, nullptr, nullptr); }
    void LoadScene(int scene, CallBack completeCallBack) {
        LoadScene(scene, nullptr, std::move(completeCallBack));
    }
    void LoadScene(int scene, Progress progresUpdate, CallBack completeCallBack);
    void LoadScene(const std::string& sceneName);
    void ReLoadCurrentScene();
    static std::string GetCurrentSceneName();
    static int GetCurrentSceneBuildIndex();

    GuiController* MGUI();

    // A load that runs from the request to the switch (or its failure); a request meanwhile is ignored.
    bool IsLoading() const { return loading_; }
    Routine AsyncLoadBeaty(int scene, Progress progresUpdate, CallBack completeCallBack);

    // How loads start; tests script one. Null: the engine's background load.
    static inline std::function<std::unique_ptr<SceneLoadOperation>(int)> startLoad;

    void Awake() override;
    void OnDisable() override { loading_ = false; }  // its routines stop with it
    void OnDestroy() override;

private:
    Routine Load(int scene, Progress progresUpdate, CallBack completeCallBack);
    void Failed(int scene, const std::string& error);
    bool loading_ = false;
};

}  // namespace Tarvo
