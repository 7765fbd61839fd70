/*
 * Keeps the social panel in step with FBholder. A click asks FBholder to log in or out and changes
 * nothing on screen itself; the events that follow drive the redraw. Login and logout redraw
 * everything through Refresh, while the name and photo events carry their own data and touch only
 * their own widgets.
 */
#include "social/FaceBookGUIController.h"

#include "player/SlotPlayer.h"
#include "social/FBholder.h"

namespace Tarvo {

TARVO_COMPONENT(FaceBookGUIController);

void FaceBookGUIController::Start() {
    onLogin_ = FBholder::LoginEvent.Subscribe(
        [this](bool logined, const std::string& message) { FacebooLoginHandler(logined, message); });
    onLogout_ = FBholder::LogoutEvent.Subscribe([this] { FacebooLogoutHandler(); });
    onPhoto_ = FBholder::LoadPhotoEvent.Subscribe(
        [this](bool logined, const SpritePtr& photo) { LoadPhotoEventHandler(logined, photo); });
    onText_ = FBholder::LoadTextEvent.Subscribe(
        [this](bool logined, const std::string& first, const std::string& last) {
            if (Text* name = playerNameText.get()) name->text = logined ? first + " " + last : loggedOutName;
        });
    Refresh();
}

// The events are static and outlive the panel, and the handlers capture this, so a subscription
// left in place would call into a destroyed object.
void FaceBookGUIController::OnDestroy() {
    onLogin_.Reset();
    onLogout_.Reset();
    onPhoto_.Reset();
    onText_.Reset();
}

// Without an FBholder the avatar hides and the name falls back to loggedOutName, but the button
// label still follows IsLogined.
void FaceBookGUIController::Refresh() {
    bool logined = FBholder::IsLogined();
    if (Text* label = loginText.get()) label->text = logined ? disConnectString : connectString;
    FBholder* fb = FBholder::Instance();
    ShowAvatar(logined, fb ? fb->playerPhoto : nullptr);
    if (Text* name = playerNameText.get())
        name->text = logined && fb ? fb->playerFirstName + " " + fb->playerLastName : loggedOutName;
}

void FaceBookGUIController::ShowAvatar(bool logined, const SpritePtr& photo) {
    GameObject* group = avatarGroup.get();
    Image* image = fbPhoto.get();
    if (group && image) {
        // Just after a login the photo is still empty, so the group stays hidden until
        // LoadPhotoEvent brings one.
        group->SetActive(logined && photo);
        image->sprite = photo;
    } else if (group) {
        group->SetActive(false);
    }
}

void FaceBookGUIController::FacebooLoginHandler(bool logined, const std::string&) {
    Refresh();
    // LoginEvent also reports failed tries, hence the test; no record of earlier logins is kept
    // here.
    if (logined)
        if (SlotPlayer* player = SlotPlayer::Instance()) player->AddFbCoins();
}

// The label and avatar go back to the logged-out look at once rather than at the next refresh.
void FaceBookGUIController::FacebooLogoutHandler() { Refresh(); }

void FaceBookGUIController::LoadPhotoEventHandler(bool isLogined, const SpritePtr& photo) {
    ShowAvatar(isLogined, photo);
}

void FaceBookGUIController::FaceBook_Click() {
    FBholder* fb = FBholder::Instance();
    if (!fb) return;
    if (FBholder::IsLogined())
        fb->FBlogOut();
    else
        fb->FBlogin();
}

}  // namespace Tarvo
