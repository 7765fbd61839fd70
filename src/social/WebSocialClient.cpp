/*
 * Signs a player in through the system browser and then asks the Graph with the token that login
 * brought. The client object is thin: its methods hand a shared State and a copy of the config to
 * the coroutines Login and Graph, which can therefore finish after the client is gone. Login opens
 * a local listener, then the browser, waits for the answer and trades its code for a token; Graph
 * needs that token and reports an error without it. Picture bytes pass size checks before a worker
 * decodes them.
 */
#include "social/WebSocialClient.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <stdexcept>

#include "platform/http/HttpForm.h"
#include "platform/http/HttpTask.h"
#include "platform/http/LoopbackListener.h"
#include "platform/system/Browser.h"
#include "platform/system/JsonText.h"
#include "platform/system/Log.h"
#include "platform/system/SafeText.h"
#include "social/PictureSize.h"
#include "social/Pkce.h"

namespace Tarvo {

// Held by shared_ptr from the client and from each running coroutine, so a wait that resumes late
// still has valid data to write to.
struct WebSocialClient::State {
    bool initialized = false;
    std::string token;
    std::shared_ptr<ILoopbackListener> waiting;  // the listener of a login that waits for the page
};

namespace {

constexpr const char* AnswerPage =
    "<!doctype html><meta charset=utf-8><title>Tarvo Slots</title>"
    "<body "
    "style=\"font-family:sans-serif;background:#1c1430;color:#ffd23c;text-align:center;padding-top:4em\">"
    "<h1>Tarvo Slots</h1><p>The game has the answer. You can close this page.</p></body>";

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "%2F" gives 2 * 16 + 15 = 47, a slash. A percent sign without two hex digits after it, as in
// "%4" or "%zz", stays as it stands, so malformed text is kept and nothing is read past the end.
std::string PercentDecode(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 &&
                   HexValue(text[i + 2]) >= 0) {
            out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The query of a request target; a name given twice keeps its first value.
std::map<std::string, std::string> ParseQuery(const std::string& target) {
    std::map<std::string, std::string> query;
    std::size_t start = target.find('?');
    if (start == std::string::npos) return query;
    std::string_view rest(target);
    rest.remove_prefix(start + 1);
    while (!rest.empty()) {
        std::size_t amp = rest.find('&');
        std::string_view pair = rest.substr(0, amp);
        std::size_t eq = pair.find('=');
        // A pair without '=' becomes a name with an empty value. Splitting comes before decoding,
        // so an encoded '&' or '=' stays part of its value.
        query.emplace(PercentDecode(pair.substr(0, eq)),
                      eq == std::string_view::npos ? std::string() : PercentDecode(pair.substr(eq + 1)));
        // Without this break the last pair would repeat for ever: npos + 1 wraps to 0 and nothing
        // would be removed.
        if (amp == std::string_view::npos) break;
        rest.remove_prefix(amp + 1);
    }
    return query;
}

std::string Joined(const std::vector<std::string>& items, char separator) {
    std::string out;
    for (const auto& item : items) {
        if (!out.empty()) out += separator;
        out += item;
    }
    return out;
}

// Outside JSON nests a few levels; anything deeper is refused before it is walked.
constexpr int OutsideJsonDepth = 32;

SocialLoginResult Cancelled(std::string why) { return {false, true, "login: " + std::move(why)}; }

Task<SocialLoginResult> Login(std::shared_ptr<WebSocialClient::State> state, SocialConfig config,
                              std::vector<std::string> permissions) {
    if (state->waiting) co_return Cancelled("another login is still waiting for the browser");
    std::string error;
    std::shared_ptr<ILoopbackListener> listener = OpenLoopbackListener(error);
    // Not marked cancelled: no page has been shown yet.
    if (!listener) co_return SocialLoginResult{false, false, "login: " + error};

    Pkce pkce = Pkce::Make();
    // The port is known only once the listener is open, so this comes after it. The token request
    // must repeat the same redirect address, which is why it is kept.
    std::string redirect = "http://127.0.0.1:" + std::to_string(listener->Port()) + "/callback";
    std::string url =
        config.loginUrl + (config.loginUrl.find('?') == std::string::npos ? "?" : "&") +
        "client_id=" + PercentEncode(config.appId) + "&redirect_uri=" + PercentEncode(redirect) +
        "&response_type=code&scope=" + PercentEncode(Joined(permissions, ',')) + "&state=" + pkce.state +
        "&code_challenge=" + pkce.challenge + "&code_challenge_method=S256";
    // state->waiting is still unset here, so a browser that does not open leaves no entry to block
    // the next login.
    if (!Browser().Open(url)) co_return Cancelled("the system browser could not be opened");

    state->waiting = listener;
    // One deadline serves the whole loop. With a limit of 180 seconds and a foreign request after
    // 50, the next wait gets 130, so stray requests cannot stretch the login.
    auto deadline =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(config.loginTimeLimitSeconds);
    std::map<std::string, std::string> query;
    std::string failure;
    // Only the page this login opened knows the state: whatever else reaches the port is turned away and
    // the wait goes on.
    while (failure.empty()) {
        double left = std::chrono::duration<double>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0) {
            failure = "no answer came back within the time limit";
            break;
        }
        try {
            query = ParseQuery(co_await listener->WaitForRequest("/callback", AnswerPage, left));
            if (query["state"] == pkce.state) break;
            Log::Write("social: a login answer with a foreign state was ignored");
        } catch (const TaskFailure& f) {
            failure = f.what();
        }
    }
    listener->Close();
    // Frees the place for the next login on success and failure alike; the token exchange below no
    // longer counts as waiting, and CancelLogin does not reach it.
    if (state->waiting == listener) state->waiting.reset();
    if (!failure.empty()) co_return Cancelled(failure);

    // Indexing the map adds a missing name with an empty value, so absent and empty read the same.
    if (!query["error"].empty()) co_return Cancelled("the player did not allow it (" + query["error"] + ")");
    if (query["code"].empty()) co_return Cancelled("the answer carried no code");

    HttpForm form;
    form.AddField("client_id", config.appId);
    form.AddField("grant_type", "authorization_code");
    form.AddField("code", query["code"]);
    form.AddField("redirect_uri", redirect);
    // The server matches this verifier against the challenge sent with the login page's address,
    // which ties the code to this login.
    form.AddField("code_verifier", pkce.verifier);
    HttpRequest request = HttpRequest::PostForm(config.tokenUrl, form);
    request.maxReplyBytes = 64 * 1024;
    try {
        HttpResponse reply = co_await SendAsync(request);
        const auto json = JsonText::Parse(reply.Text(), "token answer", nullptr, OutsideJsonDepth);
        // The type tests must come before get: on a value of another type nlohmann::json throws
        // its own exception, which the catch below does not take.
        if (reply.status == 200 && json && json->is_object() && json->contains("access_token") &&
            (*json)["access_token"].is_string() && !(*json)["access_token"].get<std::string>().empty()) {
            state->token = (*json)["access_token"].get<std::string>();
            co_return SocialLoginResult{true, false, ""};
        }
        failure = "the token exchange was refused (HTTP " + std::to_string(reply.status) + ")";
    } catch (const TaskFailure& f) {
        failure = std::string("the token exchange failed: ") + f.what();
    }
    co_return Cancelled(failure);
}

// rfind from position 0 is a prefix test: "/me/picture?width=100" matches, "/me" does not.
bool IsPicturePath(const std::string& path) { return path.rfind("/me/picture", 0) == 0; }

// Graph's error member, as a bounded line: its "message" when it has one, never the whole value.
std::string GraphError(const nlohmann::json& error) {
    if (error.is_string()) return "Graph: " + SafeText::ForLabel(error.get<std::string>(), 200);
    if (error.is_object()) {
        auto it = error.find("message");
        if (it != error.end() && it->is_string())
            return "Graph: " + SafeText::ForLabel(it->get<std::string>(), 200);
    }
    return "Graph: an error without a message";
}

// Failures come back in result.error, not as exceptions. result.final is set only when the
// received picture is refused or its decoding fails; a transport failure or an HTTP status leaves
// it unset.
Task<GraphResult> Graph(std::shared_ptr<WebSocialClient::State> state, SocialConfig config,
                        std::string path) {
    GraphResult result;
    if (state->token.empty()) {
        result.error = "Graph: not logged in";
        co_return result;
    }
    HttpRequest request = HttpRequest::Get(config.graphUrl + path);
    // Taken from the state when the call starts, so a later LogOut does not change a request
    // already made.
    request.headers.push_back("Authorization: Bearer " + state->token);
    bool picture = IsPicturePath(path);
    request.maxReplyBytes = picture ? config.maxPictureBytes : 256 * 1024;
    HttpResponse reply;
    try {
        reply = co_await SendAsync(request);
    } catch (const TaskFailure& f) {
        result.error = std::string("Graph: ") + f.what();
        co_return result;
    }
    if (reply.status != 200) {
        result.error = "Graph answered HTTP " + std::to_string(reply.status);
        co_return result;
    }
    if (picture) {
        // Checked from its header first, then decoded on a worker: the frame loop never waits for pixels.
        if (!WebSocialClient::PictureFits(reply.body, config, result.error)) {
            result.final = true;
            co_return result;
        }
        auto bytes = std::make_shared<std::vector<std::uint8_t>>(std::move(reply.body));
        Task<std::shared_ptr<Texture>> decoding = RunOnWorker([bytes, config] {
            std::string why;
            auto texture = WebSocialClient::DecodePicture(*bytes, config, why);
            if (!texture) throw std::runtime_error(why);
            return texture;
        });
        try {
            result.texture = co_await decoding;
        } catch (const TaskFailure& f) {
            result.error = f.what();
            result.final = true;
        }
        co_return result;
    }
    std::string why;
    // A 200 answer can still carry an error member, so it is looked for before the members are
    // handed on.
    auto json = JsonText::Parse(reply.Text(), "Graph answer", &why, OutsideJsonDepth);
    if (!json)
        result.error = "Graph: " + SafeText::ForLabel(why, 200);
    else if (!json->is_object())
        result.error = "Graph: the answer is not an object";
    else if (json->contains("error"))
        result.error = GraphError((*json)["error"]);
    else
        result.members = std::move(*json);
    co_return result;
}

}  // namespace

WebSocialClient::WebSocialClient(SocialConfig config)
    : config_(std::move(config)), state_(std::make_shared<State>()) {}

// Closes the listener of a login that still waits; its coroutine keeps its own hold on the state.
WebSocialClient::~WebSocialClient() { CancelLogin(); }

void WebSocialClient::Init(std::function<void()> initComplete, std::function<void(bool)>) {
    // Posted, not called directly, and bound to the state instead of the client, which may be gone
    // by then. The flag is set first so that initComplete already sees IsInitialized() true.
    MainThread::Post([state = state_, initComplete = std::move(initComplete)] {
        state->initialized = true;
        if (initComplete) initComplete();
    });
}

bool WebSocialClient::IsInitialized() const { return state_->initialized; }
bool WebSocialClient::IsLoggedIn() const { return !state_->token.empty(); }

Task<SocialLoginResult> WebSocialClient::LogInWithReadPermissions(std::vector<std::string> permissions) {
    return Login(state_, config_, std::move(permissions));
}

void WebSocialClient::CancelLogin() {
    if (state_->waiting) state_->waiting->Close();
}

void WebSocialClient::LogOut() { state_->token.clear(); }

Task<GraphResult> WebSocialClient::GraphGet(std::string path) {
    return Graph(state_, config_, std::move(path));
}

Task<std::string> WebSocialClient::GetAppLink() { return Task<std::string>::FromResult(std::string()); }

bool WebSocialClient::PictureFits(const std::vector<std::uint8_t>& bytes, const SocialConfig& config,
                                  std::string& error) {
    if (bytes.size() > config.maxPictureBytes) {
        error = "the picture is too large";
        return false;
    }
    // The header tells the sides before any pixel: a small file that would unpack to a huge image stops here.
    const auto size = PictureSize::Of(bytes);
    if (!size) {
        error = "the picture is not a PNG or JPEG";
        return false;
    }
    const auto most = static_cast<std::uint32_t>(config.maxPictureSide);
    // With a limit of 1024, a side of 1024 passes and 1025 does not; a zero side is refused as
    // well.
    if (size->width == 0 || size->height == 0 || size->width > most || size->height > most) {
        error = "the picture is too large";
        return false;
    }
    return true;
}

std::shared_ptr<Texture> WebSocialClient::DecodePicture(const std::vector<std::uint8_t>& bytes,
                                                        const SocialConfig& config, std::string& error) {
    if (!PictureFits(bytes, config, error)) return nullptr;
    auto texture = Texture::Decode(bytes, "profile picture");
    if (!texture) {
        error = "the picture does not decode";
        return nullptr;
    }
    // The first check went by the header; this one goes by the sides the decoder really produced.
    if (texture->Width() > config.maxPictureSide || texture->Height() > config.maxPictureSide) {
        error = "the picture is too large";
        return nullptr;
    }
    return texture;
}

}  // namespace Tarvo
