/*
 * Loads one scene at a time behind an optional progress window. LoadScene starts AsyncLoadBeaty,
 * which holds loading_ while Load does the work: open the window, start the background load, step
 * a paced bar, then allow the switch. The bar advances by fixed steps, and the real progress only
 * changes their pace and gates the end. A failed load goes to Failed, which closes the window and
 * shows a message.
 */
#include "screens/SceneLoader.h"

#include <algorithm>

#include "platform/engine/Singleton.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/system/Log.h"
#include "screens/GuiFader_v2.h"

namespace Tarvo {

TARVO_COMPONENT(SceneLoader);

namespace {

class EngineLoad : public SceneLoadOperation {
public:
    explicit EngineLoad(int buildIndex) : op_(SceneManager::LoadSceneAsync(buildIndex)) {
        // Holds the switch back until AllowActivation, so the bar can fill first.
        op_->allowSceneActivation = false;
    }
    float progress() const override { return op_->progress(); }
    bool isDone() const override { return op_->isDone(); }
    std::string error() const override { return op_->error(); }
    void AllowActivation() override { op_->allowSceneActivation = true; }

private:
    std::shared_ptr<AsyncOperation> op_;
};

}  // namespace

std::unique_ptr<SceneLoadOperation> SceneLoadOperation::Engine(int buildIndex) {
    return std::make_unique<EngineLoad>(buildIndex);
}

SceneLoader* SceneLoader::Instance() { return Singleton<SceneLoader>::Instance(); }

void SceneLoader::Awake() { Singleton<SceneLoader>::Claim(*this); }
void SceneLoader::OnDestroy() { Singleton<SceneLoader>::Release(*this); }

void SceneLoader::LoadScene(int scene, Progress progresUpdate, CallBack completeCallBack) {
    if (loading_) {
        // A double tap on a machine button: one load, one window, one switch.
        Log::Write("scene load of " + std::to_string(scene) + " ignored: a load is running");
        return;
    }
    StartRoutine(AsyncLoadBeaty(scene, std::move(progresUpdate), std::move(completeCallBack)));
}

void SceneLoader::LoadScene(const std::string& sceneName) {
    LoadScene(SceneManager::BuildIndexOf(sceneName));
}

void SceneLoader::ReLoadCurrentScene() { LoadScene(GetCurrentSceneBuildIndex()); }

std::string SceneLoader::GetCurrentSceneName() { return SceneManager::GetActiveScene().name(); }
int SceneLoader::GetCurrentSceneBuildIndex() { return SceneManager::GetActiveScene().buildIndex(); }

GuiController* SceneLoader::MGUI() {
    // Looked up again whenever the cached reference is empty, for instance after its object has
    // gone.
    if (!mGUI) mGUI = World::Current().FindObjectOfType<GuiController>();
    return mGUI.get();
}

Routine SceneLoader::AsyncLoadBeaty(int scene, Progress progresUpdate, CallBack completeCallBack) {
    // Checked again because loading_ is set only in this body; a routine that was already created
    // when another began loading must stop here.
    if (loading_) {
        Log::Write("scene load of " + std::to_string(scene) + " ignored: a load is running");
        co_return;
    }
    loading_ = true;
    co_await Load(scene, std::move(progresUpdate), std::move(completeCallBack));
    // Cleared here rather than in Load, so each of its exits, failure included, frees the loader.
    // The complete callback runs before this, so a LoadScene call made inside it is ignored.
    loading_ = false;
}

Routine SceneLoader::Load(int scene, Progress progresUpdate, CallBack completeCallBack) {
    apprLoadTime = 0.25f;
    apprLoadTimeMin = 0.2f;
    apprLoadTimeMax = 3.0f;
    steps = 25;
    iStep = 0.04f;
    loadTime = 0;
    loadProgress = 0;
    // Shared with the window's callback, which may outlive this routine's own variables.
    auto done = std::make_shared<bool>(false);

    LoadGroup = nullptr;
    simpleSlider = nullptr;
    GuiController* gui = LoadGroupPrefab.valid() ? MGUI() : nullptr;
    if (gui)
        LoadGroup = gui->ShowPopUp(
            LoadGroupPrefab, [done] { *done = true; }, nullptr);
    if (LoadGroup) {
        simpleSlider = LoadGroup->GetComponentInChildren<SimpleSlider>(true);
        if (simpleSlider) simpleSlider->SetFillAmount(loadProgress);
    }
    // Without a fader the window is there at once; a window gone before it opened does not hold the load.
    if (!LoadGroup || !LoadGroup->GetComponent<GuiFader_v2>()) *done = true;
    while (!*done && LoadGroup) co_await WaitFrame{};

    // startLoad, when set, replaces the engine's load, so a scripted operation can drive the same
    // loop.
    std::unique_ptr<SceneLoadOperation> op = startLoad ? startLoad(scene) : SceneLoadOperation::Engine(scene);
    float lastStep = Time::time();
    while (true) {
        if (op->isDone() && !op->error().empty()) {
            Failed(scene, op->error());
            co_return;
        }
        // Both must hold: the bar is full and the scene is read. A scene read early waits for the
        // bar, and a full bar keeps polling until the scene is ready.
        if (loadProgress >= 0.99f && op->progress() >= 0.9f) {
            co_await WaitSeconds(1.0f);
            Log::Write("------------->SceneActivation -  Load time: " + std::to_string(loadTime));
            op->AllowActivation();
            // The switch comes between frames; the callback runs once it has happened (a loader that
            // does not survive the switch ends here with its scene).
            while (!op->isDone()) co_await WaitFrame{};
            // Checked a second time because activation itself can end in an error.
            if (!op->error().empty()) {
                Failed(scene, op->error());
                co_return;
            }
            if (PopUpsController* w = LoadGroup.get()) w->CloseWindow();
            if (completeCallBack) completeCallBack();
            co_return;
        }
        float now = Time::time();
        loadTime += now - lastStep;
        lastStep = now;
        // 25 steps of 0.04 fill the bar; after 24 it is at about 0.96, still short of the 0.99
        // needed above.
        loadProgress = std::clamp(loadProgress + iStep, 0.0f, 1.0f);
        if (SimpleSlider* s = simpleSlider.get()) s->SetFillAmount(loadProgress);
        // Once half the expected time has passed, a load under 0.5 stretches the estimate and one
        // over 0.5 shrinks it, within 0.2 to 3 seconds. From 0.25 the first change gives 0.275 or
        // about 0.227.
        if (loadTime >= apprLoadTime / 2) {
            float p = op->progress();
            if (p < 0.5f)
                apprLoadTime = std::min(apprLoadTimeMax, apprLoadTime * 1.1f);
            else if (p > 0.5f)
                apprLoadTime = std::max(apprLoadTimeMin, apprLoadTime / 1.1f);
        }
        if (progresUpdate) progresUpdate(loadProgress);
        // The estimate is spread over the steps: 0.25 seconds gives waits of 0.01, and the 3
        // second limit gives 0.12.
        co_await WaitSeconds(apprLoadTime / static_cast<float>(steps));
    }
}

void SceneLoader::Failed(int scene, const std::string& error) {
    Log::Write("scene load of " + std::to_string(scene) + " failed: " + error);
    // The progress window is closed before the message is shown. The complete callback is not
    // called on this path.
    if (PopUpsController* w = LoadGroup.get()) w->CloseWindow();
    LoadGroup = nullptr;
    if (GuiController* gui = MGUI())
        gui->ShowMessageWithCloseButton("Loading failed", "This game could not be opened. Please try again.",
                                        nullptr);
}

}  // namespace Tarvo
