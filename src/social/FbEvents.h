#pragma once
#include <string>

#include "platform/engine/Core.h"

namespace Tarvo {

// A listener to the profile events whose handlers do nothing: a place for a scene to hang its own.
class FbEvents : public Component {
public:
    static void Fields(FieldList<FbEvents>&) {}
    void SetPlayerName(bool logined, const std::string& firstName, const std::string& lastName);
    void SetDefName();
    void Start() override;
    void OnDestroy() override;

private:
    Subscription onText_, onLogout_;
};

}  // namespace Tarvo
