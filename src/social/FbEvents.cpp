/*
 * Subscribes to the profile text and logout events in Start and drops both in OnDestroy, since the
 * handlers capture this; the methods they call have empty bodies.
 */
#include "social/FbEvents.h"

#include "social/FBholder.h"

namespace Tarvo {

TARVO_COMPONENT(FbEvents);

void FbEvents::Start() {
    onText_ = FBholder::LoadTextEvent.Subscribe(
        [this](bool logined, const std::string& first, const std::string& last) {
            SetPlayerName(logined, first, last);
        });
    onLogout_ = FBholder::LogoutEvent.Subscribe([this] { SetDefName(); });
}

void FbEvents::OnDestroy() {
    onText_.Reset();
    onLogout_.Reset();
}

void FbEvents::SetPlayerName(bool, const std::string&, const std::string&) {}
void FbEvents::SetDefName() {}

}  // namespace Tarvo
