#pragma once
#include <memory>
#include <string>

#include "platform/engine/SceneManager.h"

namespace Tarvo {

// What the loader needs of a background scene load: the engine's, or a scripted one in tests.
class SceneLoadOperation {
public:
    virtual ~SceneLoadOperation() = default;
    // 0 to 1; 0.9 means read and waiting for activation.
    virtual float progress() const = 0;
    virtual bool isDone() const = 0;
    // Set once the load has failed (then isDone).
    virtual std::string error() const = 0;
    virtual void AllowActivation() = 0;

    // The engine's background load of a build index, activation held back.
    static std::unique_ptr<SceneLoadOperation> Engine(int buildIndex);
};

}  // namespace Tarvo
