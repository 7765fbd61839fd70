/*
 * Waits on a loopback TCP port for one HTTP GET to an expected path, answers it with a page and
 * delivers its target through a task. Opening binds the socket and learns its port; a wait then
 * runs on a detached thread that polls, accepts and answers one connection at a time. The thread
 * and the listener share the socket, and its closed flag is how the listener ends a wait. Results
 * and errors are posted to the main thread.
 */
#include "platform/http/LoopbackListener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

namespace Tarvo {
namespace {

// Tested before each read, so the collected head can pass it by less than one buffer.
constexpr std::size_t MaxRequestBytes = 16 * 1024;

// Shared by the listener and its wait threads; the descriptor closes when the last owner lets go,
// so it is never closed under a running poll.
struct Socket {
    int fd = -1;
    std::atomic<bool> closed{false};
    ~Socket() {
        if (fd >= 0) ::close(fd);
    }
};

void SendAll(int fd, const std::string& text) {
    std::size_t sent = 0;
    while (sent < text.size()) {
        // send may take just part of the text, hence the loop. MSG_NOSIGNAL turns a vanished peer
        // into an error return instead of a SIGPIPE that would end the process.
        ssize_t n = ::send(fd, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<std::size_t>(n);
    }
}

std::string Reply(const char* status, const std::string& page) {
    return std::string("HTTP/1.1 ") + status +
           "\r\nContent-Type: text/html; charset=utf-8\r\nCache-Control: no-store\r\nConnection: close\r\n"
           "Content-Length: " +
           std::to_string(page.size()) + "\r\n\r\n" + page;
}

// The target of a GET, or empty for anything else (or nothing whole within a second or two).
std::string ReadTarget(int fd) {
    // The two seconds apply to each recv call, so a silent client cannot hold the wait thread
    // indefinitely.
    timeval limit{2, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    std::string head;
    char buffer[2048];
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < MaxRequestBytes) {
        ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        head.append(buffer, static_cast<std::size_t>(n));
    }
    std::size_t lineEnd = head.find("\r\n");
    if (lineEnd == std::string::npos || head.rfind("GET ", 0) != 0) return {};
    // "GET /cb?x=1 HTTP/1.1" loses its first 4 characters, then is cut at the next blank, leaving
    // "/cb?x=1".
    std::string line = head.substr(4, lineEnd - 4);
    std::size_t blank = line.find(' ');
    if (blank == std::string::npos || line.compare(blank + 1, 5, "HTTP/") != 0) return {};
    return line.substr(0, blank);
}

bool PathMatches(const std::string& target, const std::string& path) {
    // For the path "/cb", both "/cb" and "/cb?x=1" match, while "/cbx" does not.
    return target == path || (target.size() > path.size() && target.compare(0, path.size(), path) == 0 &&
                              target[path.size()] == '?');
}

class PosixLoopbackListener final : public ILoopbackListener {
public:
    PosixLoopbackListener(std::shared_ptr<Socket> socket, int port)
        : socket_(std::move(socket)), port_(port) {}
    ~PosixLoopbackListener() override { Close(); }

    int Port() const override { return port_; }

    Task<std::string> WaitForRequest(std::string path, std::string page, double timeLimitSeconds) override {
        TaskSource<std::string> source;
        Task<std::string> task = source.GetTask();
        // A thread of its own: a login page may keep it for minutes, which the HTTP workers cannot spare.
        std::thread([socket = socket_, source, path = std::move(path), page = std::move(page),
                     timeLimitSeconds]() mutable {
            // The steady clock keeps the limit unaffected by changes to the system time.
            auto deadline =
                std::chrono::steady_clock::now() + std::chrono::duration<double>(timeLimitSeconds);
            // Completes the task on the main thread. The posted closure owns its values, because
            // this thread's stack may be gone by the time it runs.
            auto finish = [&](std::string target, std::string error) {
                MainThread::Post([source, target = std::move(target), error = std::move(error)]() mutable {
                    if (error.empty())
                        source.SetResult(std::move(target));
                    else
                        source.SetError(std::move(error));
                });
            };
            while (!socket->closed) {
                if (std::chrono::steady_clock::now() >= deadline)
                    return finish({}, "no answer came back within the time limit");
                pollfd p{socket->fd, POLLIN, 0};
                // Waking every 100 ms lets the loop notice a close or the deadline without a
                // connection arriving.
                if (::poll(&p, 1, 100) <= 0) continue;
                int client = ::accept(socket->fd, nullptr, nullptr);
                if (client < 0) continue;
                std::string target = ReadTarget(client);
                bool wanted = !target.empty() && PathMatches(target, path);
                // Other requests, such as a browser asking for an icon, get a 404 and the wait
                // goes on.
                SendAll(client, wanted ? Reply("200 OK", page) : Reply("404 Not Found", "<p>Not found</p>"));
                ::close(client);
                if (wanted) return finish(std::move(target), {});
            }
            finish({}, "the wait was ended");
        }).detach();
        return task;
    }

    // Only raises the flag; a running wait sees it on its next turn and fails its task.
    void Close() override { socket_->closed = true; }

private:
    std::shared_ptr<Socket> socket_;
    int port_;
};

}  // namespace

std::unique_ptr<ILoopbackListener> OpenLoopbackListener(std::string& error) {
    auto socket = std::make_shared<Socket>();
    socket->fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket->fd < 0) {
        error = std::string("cannot open a socket: ") + std::strerror(errno);
        return nullptr;
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free one, which getsockname then reads back into address.
    address.sin_port = 0;
    socklen_t size = sizeof address;
    if (::bind(socket->fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(socket->fd, 8) != 0 ||
        ::getsockname(socket->fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        error = std::string("cannot listen on 127.0.0.1: ") + std::strerror(errno);
        // Returning drops the last reference to the socket, which closes the descriptor.
        return nullptr;
    }
    return std::make_unique<PosixLoopbackListener>(std::move(socket), ntohs(address.sin_port));
}

}  // namespace Tarvo
