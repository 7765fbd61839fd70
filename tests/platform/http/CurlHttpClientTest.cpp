/*
 * Sends real requests over loopback to a FakeHttpServer and checks both ends: the bytes the server
 * recorded and the response or HttpError the client produced. Replies are queued before the
 * request is sent, and WaitFor then fetches the recorded request by index. The last test covers
 * PercentEncode by itself.
 */
#include "platform/http/CurlHttpClient.h"

#include <gtest/gtest.h>

#include "platform/http/FakeHttpServer.h"

namespace Tarvo {

TEST(CurlHttpClient, PostsTheFormUrlEncodedInFieldOrder) {
    FakeHttpServer server;
    server.Enqueue({201, "caf\xc3\xa9"});
    HttpForm form;
    form.AddField("b", "1");
    form.AddField("a", "");
    form.AddField("c d", "x y&z=[\"0x1F\"]");
    auto response = CurlHttpClient().Send(HttpRequest::PostForm(server.Url("/evm/chainId"), form));
    EXPECT_EQ(response.status, 201);
    EXPECT_EQ(response.Text(), "caf\xc3\xa9");
    auto got = server.WaitFor(0);
    EXPECT_EQ(got.method, "POST");
    EXPECT_EQ(got.path, "/evm/chainId");
    EXPECT_EQ(got.contentType, "application/x-www-form-urlencoded");
    // Fields keep insertion order (b before a), an empty value still sends "a=", and a space
    // becomes %20 rather than a plus sign.
    EXPECT_EQ(got.body, "b=1&a=&c%20d=x%20y%26z%3D%5B%220x1F%22%5D");
}

TEST(CurlHttpClient, AnErrorStatusIsStillAReply) {
    FakeHttpServer server;
    server.Enqueue({404, "missing"});
    auto response = CurlHttpClient().Send(HttpRequest::Get(server.Url("/page?x=1")));
    EXPECT_EQ(response.status, 404);
    EXPECT_EQ(response.Text(), "missing");
    // WaitFor does not consume the request, so index 0 can be asked for twice.
    EXPECT_EQ(server.WaitFor(0).method, "GET");
    EXPECT_EQ(server.WaitFor(0).path, "/page?x=1");
}

TEST(CurlHttpClient, TransportFailuresThrowWithAMessage) {
    struct Case {
        const char* name;
        FakeHttpServer::Reply reply;
        const char* fragment;
    };
    const std::string huge(4096, 'x');
    // The 4096-byte body exceeds the 1000-byte limit in two ways: once announced by
    // Content-Length, and once without it, where only counting the received bytes can reveal it.
    const Case cases[] = {
        {"silent server", {200, "", true}, "timed out"},
        {"declared too large", {200, huge}, "larger than 1000 bytes"},
        {"streamed too large", {200, huge, false, true}, "larger than 1000 bytes"},
    };
    for (const auto& c : cases) {
        FakeHttpServer server;
        server.Enqueue(c.reply);
        auto request = HttpRequest::Get(server.Url("/x?secret=1"));
        request.timeoutMs = 300;
        request.maxReplyBytes = 1000;
        try {
            CurlHttpClient().Send(request);
            ADD_FAILURE() << c.name << ": no failure";
        } catch (const HttpError& e) {
            EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos)
                << c.name << ": " << e.what();
            // The query string must stay out of the error text.
            EXPECT_EQ(std::string(e.what()).find("secret"), std::string::npos) << e.what();
        }
    }
}

TEST(CurlHttpClient, RefusesOtherSchemesAndUnreachableHosts) {
    int port;
    {
        FakeHttpServer closed;
        port = std::stoi(closed.Url().substr(17));
    }
    for (std::string url :
         {std::string("file:///etc/passwd"), "http://127.0.0.1:" + std::to_string(port) + "/"})
        EXPECT_THROW(CurlHttpClient().Send(HttpRequest::Get(url)), HttpError) << url;
}

TEST(PercentEncode, LeavesUnreservedCharactersAndEscapesTheRest) {
    EXPECT_EQ(PercentEncode("0xAbC123-._~"), "0xAbC123-._~");
    // Escaping works byte by byte with uppercase hex digits: the percent sign itself becomes %25,
    // and the two-byte é becomes %C3%A9.
    EXPECT_EQ(PercentEncode("a b&c=d/e?f#g+h%\xc3\xa9"), "a%20b%26c%3Dd%2Fe%3Ff%23g%2Bh%25%C3%A9");
    EXPECT_EQ(PercentEncode(""), "");
}

}  // namespace Tarvo
