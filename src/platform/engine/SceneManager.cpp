/*
 * Turns scene names and build indices into the active scene. Load requests pass through Queue onto
 * a shared pending list, with the file read either in the caller or on a worker thread; Tick later
 * swaps in at most one finished request per call. LoadSceneNow skips the list and switches inside
 * the call. Worker jobs hand their results back through the main-thread queue, so the shared state
 * needs no lock as long as the other calls come from the main thread.
 */
#include "platform/engine/SceneManager.h"

#include <algorithm>
#include <filesystem>

#include "platform/engine/Assets.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/engine/Task.h"
#include "platform/engine/World.h"
#include "platform/system/JsonText.h"
#include "platform/system/Log.h"

namespace Tarvo {
namespace {

// Held by shared_ptr from both the list and the worker's job, so a request dropped by Reset stays
// alive until a late result has been stored.
struct Pending {
    std::string name;
    int buildIndex = -1;
    std::shared_ptr<AsyncOperation> op;
    // filled by the worker
    std::shared_ptr<Json> data;
    std::string error;
    // True once the read has ended, well or badly. Tick tells the two apart by data, which stays
    // null after a failure.
    bool read = false;
};

struct State {
    std::vector<std::string> build;
    bool buildRead = false;
    std::vector<std::shared_ptr<Pending>> pending;
    Event<Scene&> loaded;
};
State& S() {
    // Never deleted, so code that runs during static destruction can still reach it.
    static State* s = new State();
    return *s;
}

const std::vector<std::string>& Build() {
    auto& s = S();
    if (!s.buildRead) {
        // Set before the read, so a missing or malformed list leaves the build empty and is not
        // tried again on every call.
        s.buildRead = true;
        std::string text;
        if (Assets::ReadText("scenes/build.json", text)) {
            std::string error;
            auto j = JsonText::Parse(text, "scenes/build.json", &error);
            if (j && j->is_object() && j->contains("scenes") && (*j)["scenes"].is_array()) {
                // Entries that are not strings are skipped and take no index: ["Lobby", 5, "A"]
                // puts "A" at index 1.
                for (auto& n : (*j)["scenes"])
                    if (n.is_string()) s.build.push_back(n.get<std::string>());
            } else {
                Log::Write(j ? "scenes/build.json: expected {\"scenes\": [names...]}" : error);
            }
        }
    }
    return s.build;
}

}  // namespace

std::vector<std::string> SceneManager::SceneNames() {
    std::vector<std::string> names;
    for (const std::string& root : Assets::Roots()) {
        // With an error code, a root that has no scenes folder gives an empty range instead of an
        // exception.
        std::error_code ec;
        for (const auto& entry :
             std::filesystem::directory_iterator(std::filesystem::path(root) / "scenes", ec)) {
            const std::filesystem::path& f = entry.path();
            if (f.extension() == ".json" && f.stem() != "build") names.push_back(f.stem().string());
        }
    }
    // Two roots may hold the same scene name; unique drops only adjacent equals, so the sort must
    // come first.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

namespace {

// Also runs on worker threads, so it must not touch S(). A name with '/' or ".." is refused with
// the same message as a missing file, and `out` is written only on success.
bool ReadScene(const std::string& name, Json& out, std::string& error) {
    std::string file = "scenes/" + name + ".json";
    std::string text;
    if (name.empty() || name.find('/') != std::string::npos || name.find("..") != std::string::npos ||
        !Assets::ReadText(file, text)) {
        error = file + ": not found";
        return false;
    }
    auto parsed = JsonText::Parse(text, file, &error);
    if (!parsed) return false;
    out = std::move(*parsed);
    return true;
}

// Builds the scene into a fresh active scene; on bad data the scene stays empty and the error is returned.
std::string Activate(const std::string& name, int buildIndex, const Json& data) {
    World& world = World::Current();
    // The old scene is replaced before the new data is built, so a SceneDataError does not bring
    // it back.
    Scene& scene = world.ReplaceActiveScene(name, buildIndex);
    try {
        ObjectBuilder::BuildScene(data, "scenes/" + name + ".json");
    } catch (const SceneDataError& e) {
        Log::Write(e.what());
        return e.what();
    }
    S().loaded.Raise(scene);
    return {};
}

}  // namespace

std::shared_ptr<AsyncOperation> SceneManager::Queue(const std::string& name, int buildIndex, bool async) {
    auto p = std::make_shared<Pending>();
    p->name = name;
    p->buildIndex = buildIndex;
    p->op = std::make_shared<AsyncOperation>();
    // NameOfBuildIndex gives an empty name for an index out of range. Such an operation is
    // finished before it is returned and never reaches Tick, so its progress stays 0.
    if (name.empty()) {
        p->op->error_ = "no scene with build index " + std::to_string(buildIndex);
        Log::Write(p->op->error_);
        p->op->done_ = true;
        return p->op;
    }
    if (async) {
        WorkerPool::Submit([p] {
            auto data = std::make_shared<Json>();
            std::string error;
            bool ok = ReadScene(p->name, *data, error);
            // The worker fills only its own locals; the fields Tick looks at are set on the main
            // thread, in one callback, so Tick cannot see a half-stored result.
            MainThread::Post([p, data, ok, error] {
                p->read = true;
                if (ok) p->data = data;
                p->error = error;
            });
        });
    } else {
        // Reading at once does not switch at once: the request still waits for Tick, which also
        // reports a failed read.
        auto data = std::make_shared<Json>();
        if (ReadScene(name, *data, p->error)) p->data = data;
        p->read = true;
    }
    S().pending.push_back(p);
    return p->op;
}

int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(Build().size()); }

std::string SceneManager::NameOfBuildIndex(int i) {
    auto& b = Build();
    return i >= 0 && i < static_cast<int>(b.size()) ? b[i] : std::string();
}

int SceneManager::BuildIndexOf(const std::string& name) {
    auto& b = Build();
    for (std::size_t i = 0; i < b.size(); ++i)
        if (b[i] == name) return static_cast<int>(i);
    return -1;
}

void SceneManager::SetBuildList(std::vector<std::string> names) {
    S().build = std::move(names);
    // Keeps Build() from appending the names in build.json to the list given here.
    S().buildRead = true;
}

void SceneManager::LoadScene(int i) { Queue(NameOfBuildIndex(i), i, false); }
void SceneManager::LoadScene(const std::string& name) { Queue(name, BuildIndexOf(name), false); }
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int i) {
    return Queue(NameOfBuildIndex(i), i, true);
}
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    return Queue(name, BuildIndexOf(name), true);
}

Scene& SceneManager::GetActiveScene() { return World::Current().activeScene(); }

// The scene changes before this returns. A failed read leaves the current scene in place, while a
// failed build leaves an empty one. Queued requests are kept and may replace this scene in a later
// Tick.
std::string SceneManager::LoadSceneNow(const std::string& name) {
    Json data;
    std::string error;
    if (!ReadScene(name, data, error)) {
        Log::Write(error);
        return error;
    }
    return Activate(name, BuildIndexOf(name), data);
}

Event<Scene&>& SceneManager::sceneLoaded() { return S().loaded; }

void SceneManager::Tick() {
    auto& s = S();
    // one activation per frame, in the order asked
    for (std::size_t i = 0; i < s.pending.size(); ++i) {
        auto p = s.pending[i];
        // Requests still being read are passed over, not waited for. With A unread and B and C
        // ready, this call activates B, and C waits for the next one.
        if (!p->read) {
            p->op->progress_ = 0.1f;
            continue;
        }
        if (!p->data) {
            p->op->error_ = p->error;
            Log::Write(p->error);
            p->op->done_ = true;
            s.pending.erase(s.pending.begin() + static_cast<long>(i));
            // At i == 0 this wraps to the largest value and the loop's ++i brings it back to 0,
            // which is well defined for an unsigned type.
            --i;
            continue;
        }
        p->op->progress_ = 0.9f;
        if (!p->op->allowSceneActivation) continue;
        // Removed before activation, because a sceneLoaded listener may queue another load and so
        // change the list. The local `p` keeps the request alive.
        s.pending.erase(s.pending.begin() + static_cast<long>(i));
        std::string error = Activate(p->name, p->buildIndex, *p->data);
        p->op->error_ = error;
        p->op->progress_ = 1.0f;
        // Set after the error and progress, so whoever sees isDone also sees the outcome.
        // Listeners called during Activate still find the operation unfinished.
        p->op->done_ = true;
        break;
    }
}

// Dropped operations are not marked done, and a read that ends later no longer leads to an
// activation. The build list is kept.
void SceneManager::Reset() {
    auto& s = S();
    s.pending.clear();
    s.loaded.Clear();
}

}  // namespace Tarvo
