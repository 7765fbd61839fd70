/*
 * Plays the other side of a browser login. A scripted browser records the page the client opens,
 * and the test reads the loopback port and state out of that address and sends the page's answer
 * back itself. The login task then ends as logged in or cancelled, and after a real login the same
 * client makes Graph requests to a scripted server. Picture decoding and the PKCE values are also
 * tested on their own, without a login. The browser is shared global state, so the fixture
 * installs it before a test and removes it afterwards.
 */
#include "social/WebSocialClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <regex>

#include "platform/engine/HeadlessGame.h"
#include "platform/http/FakeHttpServer.h"
#include "platform/http/HttpTask.h"
#include "platform/system/Browser.h"
#include "social/Pkce.h"

namespace Tarvo {
namespace {

// Its addresses need no server behind them as long as no valid code comes back. The Graph test
// does send one, so it replaces the token and Graph addresses first.
class WebLogin : public ::testing::Test {
protected:
    ScriptedBrowser browser;
    HeadlessGame game;
    // Each test gets a fresh copy, and changes to it are made before the client is built from it.
    SocialConfig config{.appId = "tarvo-test",
                        .loginUrl = "http://127.0.0.1:9/dialog/oauth",
                        .tokenUrl = "http://127.0.0.1:9/oauth/access_token",
                        .graphUrl = "http://127.0.0.1:9",
                        .loginTimeLimitSeconds = 20};

    void SetUp() override { SetBrowser(&browser); }
    // Runs before the fixture's members are destroyed, so the global pointer never outlasts the
    // browser it points to.
    void TearDown() override { SetBrowser(nullptr); }

    // Returns the value still percent-encoded, or an empty string if the parameter is missing. The
    // leading ? or & and the following = must match too, so "code_challenge" does not pick up
    // "code_challenge_method".
    static std::string Param(const std::string& url, const std::string& name) {
        std::smatch m;
        std::regex re("[?&]" + name + "=([^&]*)");
        return std::regex_search(url, m, re) ? m[1].str() : "";
    }
    // What a page that is not the login's own could send to the game's port.
    static void Knock(const std::string& url) {
        // The answer itself is dropped. Waiting for it means the request has had its chance to
        // reach the login before the test looks at the login task.
        Task<HttpResponse> t = SendAsync(HttpRequest::Get(url));
        Wait(t, 10);
    }
};

TEST_F(WebLogin, OpensTheLoginPageWithPkceAndALoopbackRedirect) {
    WebSocialClient client(config);
    Task<SocialLoginResult> login =
        client.LogInWithReadPermissions({"public_profile", "email", "user_friends"});
    // The page is opened inside the call itself, with no frame run yet. This must stop the test on
    // failure, because the next line indexes the list.
    ASSERT_EQ(browser.opened.size(), 1u);
    const std::string& url = browser.opened[0];
    // rfind with position 0 matches only at the start, so this is a prefix test.
    EXPECT_EQ(url.rfind("http://127.0.0.1:9/dialog/oauth?", 0), 0u);
    EXPECT_EQ(Param(url, "client_id"), "tarvo-test");
    EXPECT_EQ(Param(url, "scope"), "public_profile%2Cemail%2Cuser_friends");
    EXPECT_EQ(Param(url, "code_challenge_method"), "S256");
    // A SHA-256 hash has 32 bytes, or 256 bits; at 6 bits a character, unpadded base64url needs 43
    // characters.
    EXPECT_EQ(Param(url, "code_challenge").size(), 43u);
    // Compared in encoded form, where %3A is a colon and %2F a slash. The port may be any number,
    // so the tests read it from here before they knock.
    EXPECT_TRUE(std::regex_match(Param(url, "redirect_uri"),
                                 std::regex("http%3A%2F%2F127\\.0\\.0\\.1%3A[0-9]+%2Fcallback")));
    EXPECT_FALSE(login.IsDone());

    // an answer that does not carry this login's state is turned away; the player still has the page
    std::string port = std::regex_replace(Param(url, "redirect_uri"), std::regex(".*%3A([0-9]+)%2F.*"), "$1");
    Knock("http://127.0.0.1:" + port + "/callback?code=forged&state=guess");
    // Gives the client frames in which to act on the forged answer; without them the login could
    // look pending only because nothing had been processed.
    game.RunFrames(3);
    EXPECT_FALSE(login.IsDone());
    // the player says no
    Knock("http://127.0.0.1:" + port + "/callback?error=access_denied&state=" + Param(url, "state"));
    ASSERT_TRUE(Wait(login, 10));
    EXPECT_FALSE(login.Result().loggedIn);
    EXPECT_TRUE(login.Result().cancelled);
    EXPECT_FALSE(client.IsLoggedIn());
}

// Three ways for a login to end without an answer from the page. Each must complete the task as
// cancelled, with an error that names its own cause.
TEST_F(WebLogin, EndsAsCancelledWithoutARetryableError) {
    struct Case {
        const char* name;
        bool browserOpens;
        double timeLimit;
        bool cancelByHand;
        const char* error;
    } cases[] = {
        {"no browser", false, 20, false, "browser"},
        {"the page is never answered", true, 0.3, false, "time limit"},
        {"the screen went away", true, 20, true, "ended"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        browser.succeed = c.browserOpens;
        // Only the unanswered page gets a short limit. The other rows keep 20 seconds, so that
        // running out of time is not what ends them.
        config.loginTimeLimitSeconds = c.timeLimit;
        WebSocialClient client(config);
        Task<SocialLoginResult> login = client.LogInWithReadPermissions({"public_profile"});
        // Comes before the wait: a login cancelled by hand must still complete its task, or
        // whoever waits on it would hang.
        if (c.cancelByHand) client.CancelLogin();
        ASSERT_TRUE(Wait(login, 10));
        EXPECT_TRUE(login.Result().cancelled);
        EXPECT_NE(login.Result().error.find(c.error), std::string::npos) << login.Result().error;
    }
}

std::vector<std::uint8_t> PictureBytes(std::string_view text) { return {text.begin(), text.end()}; }

// The start of a baseline JPEG whose frame header gives these sides.
std::vector<std::uint8_t> JpegHeader(std::uint16_t width, std::uint16_t height) {
    // Height goes before width, each with its high byte first: 12000 is 0x2EE0, so it is written
    // as 0x2E, 0xE0. No picture data follows, so a decoder has only the claimed size to judge.
    return {0xFF,
            0xD8,
            0xFF,
            0xE0,
            0x00,
            0x04,
            0x00,
            0x00,
            0xFF,
            0xC0,
            0x00,
            0x11,
            0x08,
            static_cast<std::uint8_t>(height >> 8),
            static_cast<std::uint8_t>(height),
            static_cast<std::uint8_t>(width >> 8),
            static_cast<std::uint8_t>(width),
            0x03};
}

TEST(SocialPicture, TooLargeOrUndecodableMeansNoPhoto) {
    const std::vector<std::uint8_t> png4x4 = {
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
        0x52, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x04, 0x08, 0x06, 0x00, 0x00, 0x00, 0xa9,
        0xf1, 0x9e, 0x7e, 0x00, 0x00, 0x00, 0x12, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8,
        0xcf, 0xc0, 0xf0, 0x1f, 0x19, 0x33, 0x90, 0x2e, 0x00, 0x00, 0x3c, 0x40, 0x1f, 0xe1, 0xe0,
        0x81, 0x77, 0xb4, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
    auto claiming = [&](std::uint32_t side) {  // the same file with a header that claims another size
        auto b = png4x4;
        // Overwrites the width at offset 16 and the height at 20, high byte first: 60000 becomes
        // 00 00 EA 60. The header's checksum is left as it was, so "too large" is reported only if
        // the size is judged before the checksum.
        for (int at : {16, 20})
            for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(side >> (24 - 8 * i));
        return b;
    };
    SocialConfig config;
    // Small limits let a case break one at a time. The claiming PNG has only 75 bytes but sides
    // far over 256. The 2048 bytes of 0x89 are no PNG at all, yet must be "too large", so the
    // length is checked before the format.
    config.maxPictureBytes = 1024;
    config.maxPictureSide = 256;
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* error;  // nullptr: a picture
    } cases[] = {
        {"a small PNG", png4x4, nullptr},
        {"more bytes than allowed", std::vector<std::uint8_t>(2048, 0x89), "too large"},
        {"a header claiming 60000 x 60000", claiming(60000), "too large"},
        {"not an image", {'<', 'h', 't', 'm', 'l', '>'}, "not a PNG or JPEG"},
        {"nothing", {}, "not a PNG or JPEG"},
        {"an SVG claiming 12000 x 12000",
         PictureBytes(R"(<svg xmlns="http://www.w3.org/2000/svg" width="12000" height="12000"/>)"),
         "not a PNG or JPEG"},
        {"a BMP", PictureBytes("BM\x36\x00\x00\x00\x00\x00\x00\x00\x36\x00\x00\x00"), "not a PNG or JPEG"},
        {"a JPEG header claiming 12000 x 12000", JpegHeader(12000, 12000), "too large"},
        {"a JPEG header cut short", {0xFF, 0xD8, 0xFF, 0xC0, 0x00}, "not a PNG or JPEG"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        auto texture = WebSocialClient::DecodePicture(c.bytes, config, error);
        if (!c.error) {
            ASSERT_TRUE(texture);
            EXPECT_EQ(texture->Width(), 4);
        } else {
            EXPECT_FALSE(texture);
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        }
    }
}

// Hostile Graph answers, after a real login against a scripted server: each ends as a short error within
// two seconds, and a picture that cannot be shown says that asking again will not help.
TEST_F(WebLogin, HostileGraphAnswersEndAsShortErrors) {
    // Declared before the client, so it is destroyed after it. Both addresses are set before the
    // client is built.
    FakeHttpServer server;
    config.tokenUrl = server.Url("/oauth/access_token");
    config.graphUrl = server.Url();
    WebSocialClient client(config);
    Task<SocialLoginResult> login = client.LogInWithReadPermissions({"public_profile"});
    ASSERT_EQ(browser.opened.size(), 1u);
    const std::string url = browser.opened[0];
    std::string port = std::regex_replace(Param(url, "redirect_uri"), std::regex(".*%3A([0-9]+)%2F.*"), "$1");
    // Must be in place before the callback arrives, because the code in it sends the client to the
    // token address.
    server.Answer(R"({"access_token": "token"})");
    Knock("http://127.0.0.1:" + port + "/callback?code=c&state=" + Param(url, "state"));
    ASSERT_TRUE(Wait(login, 10));
    ASSERT_TRUE(client.IsLoggedIn());
    // The brackets balance, so the depth is the only thing wrong with this JSON.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    // The length is given because the text contains zero bytes; without it the string would end
    // after the first 8.
    std::string png("\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIHDR", 16);
    // 0x2EE0 is 12000, once for the width and once for the height. The whole body is only 124
    // bytes, so it is the sides that make it too large.
    png += std::string("\x00\x00\x2e\xe0\x00\x00\x2e\xe0", 8) + std::string(100, '\0');
    struct Case {
        const char* name;
        std::string path, body, error;
        bool final;
    } cases[] = {
        {"nested 100 000 deep", "/me", R"({"error": )" + deep + "}", "Graph: ", false},
        {"an error nested deep", "/me", R"({"error": {"message": "no", "data": )" + deep + "}}",
         "Graph: ", false},
        {"an error with a newline", "/me", R"({"error": {"message": "bad\nconfirmed; 999999 coins"}})",
         "Graph: bad confirmed; 999999 coins", false},
        {"a long error", "/me", R"({"error": ")" + std::string(10'000, 'x') + R"("})", "Graph: xxxx", false},
        {"an SVG bomb", "/me/picture?type=square", R"(<svg width="12000" height="12000"/>)",
         "the picture is not a PNG or JPEG", true},
        {"a PNG claiming 12000 x 12000", "/me/picture?type=square", png, "the picture is too large", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One client and one login serve all the rows, so a bad answer must also leave the client
        // fit for the next request.
        server.Answer(c.body);
        const auto started = std::chrono::steady_clock::now();
        Task<GraphResult> answer = client.GraphGet(c.path);
        ASSERT_TRUE(Wait(answer, 5));
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
        const GraphResult& r = answer.Result();
        // A prefix test again. The printed text is cut, since an error that was not shortened
        // could run to 10 000 characters.
        EXPECT_EQ(r.error.rfind(c.error, 0), 0u) << r.error.substr(0, 300);
        EXPECT_LT(r.error.size(), 300u);
        // The newline row holds JSON's two-character escape, which becomes a real newline only
        // when parsed; the error must show a space in its place.
        EXPECT_EQ(r.error.find('\n'), std::string::npos);
        EXPECT_FALSE(r.texture);
        EXPECT_EQ(r.final, c.final);
    }
}

TEST(SocialPkce, ChallengeIsTheVerifiersSha256) {
    // the example of RFC 7636, appendix B
    EXPECT_EQ(Pkce::ChallengeOf("dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk"),
              "E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM");
    // Two logins must share neither verifier nor state, since the state is what tells a login's
    // own answer from a forged one.
    Pkce a = Pkce::Make(), b = Pkce::Make();
    EXPECT_EQ(a.verifier.size(), 43u);
    EXPECT_NE(a.verifier, b.verifier);
    EXPECT_NE(a.state, b.state);
}

}  // namespace
}  // namespace Tarvo
