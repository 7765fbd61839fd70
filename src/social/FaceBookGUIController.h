/*
 * Mirrors the login state held by FBholder in a few scene widgets and makes one button serve for
 * both login and logout. Start subscribes and draws once, the handlers redraw as events arrive,
 * and OnDestroy unsubscribes. The login state itself is not stored here, so Refresh reads it anew
 * at each call.
 */
#pragma once
#include <string>

#include "platform/engine/Core.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Tarvo {

// The social panel: the connect button's label, the avatar, and (when set) the player's name.
class FaceBookGUIController : public Component {
public:
    Ref<Text> loginText;
    // The label names what the next click does, so this one shows while logged out.
    std::string connectString = "Connect";
    std::string disConnectString = "Log out";
    Ref<Image> fbPhoto;
    // Visible only while logged in with a photo at hand; hidden as well when fbPhoto is not set.
    Ref<GameObject> avatarGroup;
    SpritePtr defaultPlayerImage;
    Ref<Text> playerNameText;   // optional: "first last" once the names arrive
    std::string loggedOutName;  // what the name label says while nobody is logged in

    static void Fields(FieldList<FaceBookGUIController>& f) {
        f("loginText", &FaceBookGUIController::loginText)(
            "connectString", &FaceBookGUIController::connectString)("disConnectString",
                                                                    &FaceBookGUIController::disConnectString)(
            "fbPhoto", &FaceBookGUIController::fbPhoto)("avatarGroup", &FaceBookGUIController::avatarGroup)(
            "defaultPlayerImage", &FaceBookGUIController::defaultPlayerImage)(
            "playerNameText", &FaceBookGUIController::playerNameText)("loggedOutName",
                                                                      &FaceBookGUIController::loggedOutName);
    }
    static void Methods(MethodList<FaceBookGUIController>& m) {
        m("FaceBook_Click", &FaceBookGUIController::FaceBook_Click);
    }

    void Refresh();
    // Also called with false after a failed try; the message is not used.
    void FacebooLoginHandler(bool logined, const std::string& message);
    void FacebooLogoutHandler();
    void LoadPhotoEventHandler(bool isLogined, const SpritePtr& photo);
    void FaceBook_Click();

    void Start() override;
    void OnDestroy() override;

private:
    void ShowAvatar(bool logined, const SpritePtr& photo);
    Subscription onLogin_, onLogout_, onPhoto_, onText_;
};

}  // namespace Tarvo
