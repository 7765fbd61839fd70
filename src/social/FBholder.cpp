/*
 * Runs login, profile loading and logout against SocialClient() as coroutines, and reports the
 * outcome through static events. FBlogin hands its task to LoginAnswer, which on success empties
 * the old profile and starts LoadAll, and on failure may try again. LoadAll gets the names and id
 * before the picture, because PhotoSteps gives up without an id. The attempts share playerID,
 * playerPhoto and photoRefused_, which decide whether another query is still needed.
 */
#include "social/FBholder.h"

#include "platform/engine/Singleton.h"
#include "platform/engine/Time.h"
#include "platform/prefs/IPrefs.h"
#include "platform/system/Log.h"
#include "social/ISocialClient.h"

namespace Tarvo {

TARVO_COMPONENT(FBholder);

FBholder* FBholder::Instance() { return Singleton<FBholder>::Instance(); }

bool FBholder::IsLogined() { return SocialClient().IsLoggedIn(); }

// A missing key is first stored as 0, so the key exists after this call whatever the answer.
bool FBholder::LastSessionLogined() {
    if (!Prefs().HasKey(LastLoginedKey)) Prefs().SetInt(LastLoginedKey, 0);
    return Prefs().GetInt(LastLoginedKey) > 0;
}

void FBholder::SetLastSessionLogined(bool logined) { Prefs().SetInt(LastLoginedKey, logined ? 1 : 0); }

void FBholder::Print(const std::string& line) const {
    if (debug) Log::Write(line);
}

void FBholder::Awake() {
    Singleton<FBholder>::Claim(*this);
    // a copy that gave way still initialises: the client is then ready and only records the activation
    Initialize();
}

void FBholder::Start() {
    keepListened_ = LoginEvent.Subscribe([](bool, std::string) {});
}

void FBholder::OnDestroy() {
    keepListened_.Reset();
    // the page the player may still have open can no longer reach anyone
    if (loginWaiting_) SocialClient().CancelLogin();
    Singleton<FBholder>::Release(*this);
}

void FBholder::Initialize() {
    Print("FB Initialize");
    ISocialClient& client = SocialClient();
    if (client.IsInitialized()) {
        client.ActivateApp();
        return;
    }
    // The client may finish after this component is gone, so the callback holds a Ref and tests it
    // before printing; the activation goes ahead without the holder.
    Ref<FBholder> self(this);
    client.Init(
        [self] {
            ISocialClient& c = SocialClient();
            bool ready = c.IsInitialized();
            if (FBholder* fb = self.get())
                fb->Print(ready ? "Facebook SDK is initialized" : "Failed to Initialize Facebook SDK");
            if (ready) c.ActivateApp();
        },
        [](bool shown) { Time::SetTimeScale(shown ? 1.0f : 0.0f); });
}

void FBholder::FBlogin() {
    Print("Try facebook login");
    ISocialClient& client = SocialClient();
    if (!client.IsReachable()) {
        Print("Error. Check internet connection!");
        return;
    }
    permissions = {"public_profile", "email", "user_friends"};
    // Set before the routine starts, since LoginAnswer clears it; OnDestroy reads it to decide
    // whether a login has to be cancelled.
    loginWaiting_ = true;
    StartRoutine(LoginAnswer(client.LogInWithReadPermissions(permissions)));
}

Routine FBholder::LoginAnswer(Task<SocialLoginResult> login) {
    SocialLoginResult result = co_await login;
    loginWaiting_ = false;
    if (result.loggedIn && IsLogined()) {
        // The old profile must go before LoadAllFBData: TextInfoAttempt makes no query while
        // playerID is set, nor PhotoAttempt while there is a photo or a refusal, so another
        // account would keep the former one's data.
        playerID.clear();
        playerFirstName.clear();
        playerLastName.clear();
        playerPhoto.reset();
        photoRefused_ = false;
        Print("Facebook is logged in");
        SetLastSessionLogined(true);
        LoadAllFBData();
    } else {
        Print("facebook is not logged in, loginTryCount : " + std::to_string(loginTryCount) +
              (result.error.empty() ? "" : " " + result.error));
        // A cancelled login uses up no try. From a loginTryCount of 10, the first failure leaves 9
        // and retries, the tenth leaves 0 and still retries, and the eleventh reaches -1, stops
        // and puts 10 back.
        if (result.cancelled) {
            Print("Login cancelled");
        } else if (--loginTryCount >= 0) {
            // the answer comes in a later frame, so this event goes out before the retry's
            FBlogin();
        } else {
            loginTryCount = 10;
        }
    }
    LoginEvent.Raise(IsLogined(), result.error);
}

void FBholder::LoadAllFBData() {
    // a login that comes while an older one still loads starts the profile afresh
    if (loading_) StopRoutine(loading_);
    loading_ = StartRoutine(LoadAll());
}

Routine FBholder::LoadAll() {
    co_await TextInfoSteps(nullptr);
    co_await PhotoSteps(nullptr);
    loading_ = 0;
}

// Owns the attempt while it is awaited. The callback runs when that single attempt ends, whether
// or not it brought anything.
Routine FBholder::WithCallBack(Routine steps, std::function<void()> callBack) {
    co_await std::move(steps);
    if (callBack) callBack();
}

void FBholder::GetPlayerTextInfo(std::function<void()> completeCallBack) {
    StartRoutine(TextInfoSteps(std::move(completeCallBack)));
}

void FBholder::TryGetPlayerTextInfo(std::function<void()> callBack) {
    StartRoutine(WithCallBack(TextInfoAttempt(), std::move(callBack)));
}

void FBholder::GetPlayerPhoto(std::function<void()> completeCallBack) {
    StartRoutine(PhotoSteps(std::move(completeCallBack)));
}

void FBholder::TryGetPlayerPhoto(std::function<void()> callBack) {
    StartRoutine(WithCallBack(PhotoAttempt(), std::move(callBack)));
}

Routine FBholder::TextInfoSteps(std::function<void()> completeCallBack) {
    // There is no early exit: once playerID is set, the remaining attempts return without a query.
    // With a count of 10 and an answer on the third, the last seven do nothing. The event goes out
    // even if all of them failed.
    for (int i = 0; i < getPlayerInfoTryCount; ++i) co_await TextInfoAttempt();
    LoadTextEvent.Raise(IsLogined(), playerFirstName, playerLastName);
    if (completeCallBack) completeCallBack();
}

Routine FBholder::TextInfoAttempt() {
    if (!playerID.empty()) co_return;
    Print("Try to get player text info...");
    GraphResult result = co_await SocialClient().GraphGet(TextInfoPath);
    if (!result.error.empty()) {
        Print(result.error);
        co_return;
    }
    // A member that is absent, or neither a string nor an integer, leaves its field unchanged; a
    // numeric id is kept as decimal text.
    auto copy = [&](const char* member, std::string& field) {
        auto it = result.members.find(member);
        if (it == result.members.end()) return;
        if (it->is_string())
            field = it->get<std::string>();
        else if (it->is_number_integer())
            field = std::to_string(it->get<long long>());
    };
    copy("first_name", playerFirstName);
    copy("last_name", playerLastName);
    // The id marks success: if only names came, the next attempt asks again.
    copy("id", playerID);
    Print("Player text info received. PlayerName: " + playerFirstName + " " + playerLastName +
          " ; playerID: " + playerID);
}

Routine FBholder::PhotoSteps(std::function<void()> completeCallBack) {
    // No id means the text steps did not succeed; the callback still runs, but LoadPhotoEvent is
    // not raised.
    if (playerID.empty()) {
        if (completeCallBack) completeCallBack();
        co_return;
    }
    for (int i = 0; i < getPlayerInfoTryCount; ++i) co_await PhotoAttempt();
    LoadPhotoEvent.Raise(IsLogined(), playerPhoto);
    if (completeCallBack) completeCallBack();
}

Routine FBholder::PhotoAttempt() {
    if (playerPhoto || photoRefused_) co_return;
    Print("Try to get player photo...");
    GraphResult result = co_await SocialClient().GraphGet(PhotoPath);
    if (result.texture) {
        Print("Player photo received..");
        playerPhoto = Sprite::Create(result.texture, "fb_player_photo", {0.5f, 0.5f});
    } else {
        if (!result.error.empty()) Print(result.error);
        // A picture too large or of another kind is the same picture next time: no more queries.
        photoRefused_ = result.final;
        if (!photoRefused_) Print("NO player photo, new query: ....");
    }
}

void FBholder::FBlogOut(std::function<void()> logOutCallBack) {
    SocialClient().LogOut();
    SetLastSessionLogined(false);
    StartRoutine(LogoutWait(std::move(logOutCallBack)));
}

// Checks once a frame, so LogoutEvent and the callback wait until the client itself reports logged
// out.
Routine FBholder::LogoutWait(std::function<void()> logOutCallBack) {
    while (IsLogined()) co_await WaitFrame();
    Print(std::string("IsLogined: ") + (IsLogined() ? "True" : "False"));
    LogoutEvent.Raise();
    if (logOutCallBack) logOutCallBack();
}

void FBholder::GetAppLink() {
    struct Asker {
        static Routine Ask(FBholder* self) {
            std::string link = co_await SocialClient().GetAppLink();
            self->Print(link.empty() ? "Null Response\n" : link);
        }
    };
    // The pointer goes in as a parameter because a coroutine copies its parameters into its frame,
    // whereas lambda captures would last only as long as the lambda object.
    StartRoutine(Asker::Ask(this));
}

}  // namespace Tarvo
