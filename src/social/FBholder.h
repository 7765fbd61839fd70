#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Core.h"
#include "platform/engine/Event.h"
#include "platform/render/Sprite.h"
#include "social/SocialLoginResult.h"

namespace Tarvo {

// The one link to the social network: logs in and out, and fetches the player's name and picture after a
// login. The client itself is SocialClient(); every answer comes back through a frame routine of this
// component, so one destroyed mid-login is never written to.
class FBholder : public Component {
public:
    // The prefs key of the stored login flag; under a new name the old value would no longer be
    // found.
    static constexpr const char* LastLoginedKey = "_fblastlogined_";
    // The members TextInfoAttempt copies must be asked for here. The email is requested too but
    // not stored.
    static constexpr const char* TextInfoPath = "/me?fields=first_name,last_name,id,email";
    static constexpr const char* PhotoPath = "/me/picture?type=square&height=128&width=128";

    bool debug = true;
    // Empty means the text is not loaded yet: it lets TextInfoAttempt send a request and holds the
    // photo back.
    std::string playerID;
    std::string playerFirstName;
    std::string playerLastName;
    SpritePtr playerPhoto;
    std::vector<std::string> permissions;
    // Retries left after failed logins, counted down by LoginAnswer, so a running login changes
    // this value.
    int loginTryCount = 10;
    // The most requests for the text, and separately for the photo. At 0 none is sent, yet
    // LoadTextEvent is still raised.
    int getPlayerInfoTryCount = 10;

    static void Fields(FieldList<FBholder>& f) {
        f("debug", &FBholder::debug)("loginTryCount", &FBholder::loginTryCount)(
            "getPlayerInfoTryCount", &FBholder::getPlayerInfoTryCount);
    }
    static void Methods(MethodList<FBholder>& m) {
        m("FBlogin", &FBholder::FBlogin)("GetAppLink", &FBholder::GetAppLink);
    }

    static FBholder* Instance();
    // The bool in these events is IsLogined() at the moment of raising, not whether the data
    // arrived. Being static, they outlive the component, so listeners must end their own
    // subscriptions.
    static inline Event<bool, std::string> LoginEvent;
    static inline Event<bool, SpritePtr> LoadPhotoEvent;
    static inline Event<bool, std::string, std::string> LoadTextEvent;
    static inline Event<> LogoutEvent;

    static bool IsLogined();
    static bool LastSessionLogined();
    static void SetLastSessionLogined(bool logined);

    void Initialize();
    void FBlogin();
    void FBlogOut() { FBlogOut(nullptr); }
    void FBlogOut(std::function<void()> logOutCallBack);
    void LoadAllFBData();
    void GetPlayerTextInfo(std::function<void()> completeCallBack);
    void TryGetPlayerTextInfo(std::function<void()> callBack);
    void GetPlayerPhoto(std::function<void()> completeCallBack);
    void TryGetPlayerPhoto(std::function<void()> callBack);
    void GetAppLink();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Print(const std::string& line) const;
    Routine LoginAnswer(Task<SocialLoginResult> login);
    Routine LoadAll();
    Routine TextInfoSteps(std::function<void()> completeCallBack);
    Routine TextInfoAttempt();
    Routine PhotoSteps(std::function<void()> completeCallBack);
    Routine PhotoAttempt();
    bool photoRefused_ = false;  // the last picture can never be shown: asked for again at the next login
    Routine LogoutWait(std::function<void()> logOutCallBack);
    static Routine WithCallBack(Routine steps, std::function<void()> callBack);

    Subscription keepListened_;
    // 0 while no profile load is running; otherwise the routine that a newer login stops.
    RoutineHandle loading_ = 0;
    // True from the start of a login until its answer, so OnDestroy knows whether there is one to
    // cancel.
    bool loginWaiting_ = false;
};

}  // namespace Tarvo
