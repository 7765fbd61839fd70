#include "platform/http/LoopbackListener.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>

namespace Tarvo {
namespace {

int ListenerConnect(int port) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    EXPECT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    return fd;
}

void ListenerSend(int fd, const std::string& text) { ::send(fd, text.data(), text.size(), MSG_NOSIGNAL); }

std::string ListenerReadAll(int fd) {
    timeval limit{2, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    std::string out;
    char buffer[1024];
    for (ssize_t n; (n = ::recv(fd, buffer, sizeof buffer, 0)) > 0;)
        out.append(buffer, static_cast<std::size_t>(n));
    return out;
}

// A client that sends half a request and waits, and one that floods the port, hold nothing up: the login's
// own answer, arriving meanwhile, is served at once; the flood is cut off at the size limit.
TEST(LoopbackListener, ASlowAndAFloodingClientDoNotHoldUpTheAnswer) {
    std::string error;
    auto listener = OpenLoopbackListener(error);
    ASSERT_TRUE(listener) << error;
    auto wait = listener->WaitForRequest("/callback", "<p>ok</p>", 30);
    const int slow = ListenerConnect(listener->Port());
    ListenerSend(slow, "GET /callb");
    const int flood = ListenerConnect(listener->Port());
    ListenerSend(flood, "GET /callback?x=" + std::string(20 * 1024, 'a'));
    EXPECT_NE(ListenerReadAll(flood).find("431"), std::string::npos) << "cut off at the size limit";
    const auto started = std::chrono::steady_clock::now();
    const int login = ListenerConnect(listener->Port());
    ListenerSend(login, "GET /callback?code=42 HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    ASSERT_TRUE(Wait(wait, 5));
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
    ASSERT_FALSE(wait.Failed()) << wait.Error();
    EXPECT_EQ(wait.Result(), "/callback?code=42");
    EXPECT_NE(ListenerReadAll(login).find("200 OK"), std::string::npos);
    for (int fd : {slow, flood, login}) ::close(fd);
}

// With only a slow client, the wait ends at the login's own time limit, not later.
TEST(LoopbackListener, ASlowClientAloneEndsTheWaitAtTheLoginsLimit) {
    std::string error;
    auto listener = OpenLoopbackListener(error);
    ASSERT_TRUE(listener) << error;
    auto wait = listener->WaitForRequest("/callback", "<p>ok</p>", 1.0);
    const int slow = ListenerConnect(listener->Port());
    ListenerSend(slow, "GET /callback?code=1 HTTP/1.1\r\n");
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(Wait(wait, 5));
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(1500));
    EXPECT_TRUE(wait.Failed());
    EXPECT_EQ(wait.Error(), "no answer came back within the time limit");
    ::close(slow);
}

}  // namespace
}  // namespace Tarvo
