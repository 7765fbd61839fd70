#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Event.h"

namespace Tarvo {

class Scene;

// A background scene load. Progress runs to 0.9 while the data is read and stays there while activation
// is held back; it is 1 once the scene is the active one.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;
    const std::string& error() const { return error_; }  // set when the load failed (then isDone)

private:
    friend class SceneManager;
    float progress_ = 0;
    bool done_ = false;
    std::string error_;
};

// Scenes by build index (assets/scenes/build.json lists their names; the lobby is index 0). A scene change
// happens between frames, never inside one.
class SceneManager {
public:
    static int sceneCountInBuildSettings();
    static std::string NameOfBuildIndex(int buildIndex);       // empty when out of range
    static int BuildIndexOf(const std::string& name);          // -1 when not in the build
    static void SetBuildList(std::vector<std::string> names);  // tests; otherwise read from build.json
    // Every scene the assets hold (scenes/NAME.json), in name order: machines, the lobby, check scenes.
    static std::vector<std::string> SceneNames();

    static void LoadScene(int buildIndex);
    static void LoadScene(const std::string& name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);

    static Scene& GetActiveScene();

    // Loads a scene now (between frames or before the loop starts); the error message, or empty.
    static std::string LoadSceneNow(const std::string& name);

    // Raised after a scene became active and its objects awoke.
    static Event<Scene&>& sceneLoaded();

    // Called by the frame loop between frames.
    static void Tick();
    static void Reset();

private:
    static std::shared_ptr<AsyncOperation> Queue(const std::string& name, int buildIndex, bool async);
};

}  // namespace Tarvo
