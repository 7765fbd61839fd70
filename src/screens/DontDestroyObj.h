#pragma once
#include "platform/engine/Core.h"

namespace Tarvo {

// Keeps its scene object through scene loads.
class DontDestroyObj : public Component {
public:
    void Awake() override;
};

}  // namespace Tarvo
