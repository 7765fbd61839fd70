#pragma once
#include <memory>

namespace Tarvo {

// Base of everything that lives in a scene. Its life token expires when the engine really destroys it,
// which is what makes every Ref to it read empty.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    const std::shared_ptr<char>& LifeToken() const { return life_; }
    // True from the moment destruction was asked for (it happens at the end of the frame).
    bool DestroyRequested() const { return destroyRequested_; }

protected:
    Object();

private:
    friend class World;
    std::shared_ptr<char> life_;
    bool destroyRequested_ = false;
};

}  // namespace Tarvo
