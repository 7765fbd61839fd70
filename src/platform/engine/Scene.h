#pragma once
#include <memory>
#include <string>
#include <vector>

namespace Tarvo {

class GameObject;

// A loaded scene: its name, build index and the root objects it owns.
class Scene {
public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    const std::vector<std::unique_ptr<GameObject>>& rootObjects() const { return roots_; }
    // The first root object of that name, or nullptr.
    GameObject* FindRoot(const std::string& objectName) const;

private:
    friend class World;
    friend class GameObject;
    friend class Transform;
    std::string name_;
    int buildIndex_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace Tarvo
