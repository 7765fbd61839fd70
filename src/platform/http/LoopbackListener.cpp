/*
 * Waits on a loopback port for one expected GET and hands its target back to the main thread.
 * OpenLoopbackListener binds the socket, and WaitForRequest starts a detached thread that polls it
 * together with all open client connections. The thread and the listener share the Socket, whose
 * closed flag is how Close ends the wait. Each client is read until its head is complete, answered
 * once and dropped; the matching one also ends the wait. The result or error travels through
 * MainThread::Post, so the task is completed there.
 */
#include "platform/http/LoopbackListener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

namespace Tarvo {
namespace {

// Checked after each read of up to 2048 bytes, so a head can pass the limit by less than one read
// before it is refused.
constexpr std::size_t MaxRequestBytes = 16 * 1024;
constexpr std::size_t ListenerMaxClients = 32;
constexpr auto ListenerRequestTimeLimit = std::chrono::seconds(5);
using ListenerClock = std::chrono::steady_clock;

// Held by the listener and the waiting thread, and closed by whichever lets go last. The thread
// therefore never polls a descriptor number that was closed and given to something else.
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
        // send may take only part of the text, hence the loop. MSG_NOSIGNAL makes a vanished
        // client an error here instead of a SIGPIPE that would end the process.
        ssize_t n = ::send(fd, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<std::size_t>(n);
    }
}

// Content-Length counts bytes, not characters, which is what size() gives for a UTF-8 page.
std::string Reply(const char* status, const std::string& page) {
    return std::string("HTTP/1.1 ") + status +
           "\r\nContent-Type: text/html; charset=utf-8\r\nCache-Control: no-store\r\nConnection: close\r\n"
           "Content-Length: " +
           std::to_string(page.size()) + "\r\n\r\n" + page;
}

// The target of a GET head, or empty for anything else.
std::string ListenerTargetOf(const std::string& head) {
    // "GET /callback?code=7 HTTP/1.1" yields "/callback?code=7": the first 4 characters are
    // skipped and the text up to the next blank is taken.
    std::size_t lineEnd = head.find("\r\n");
    if (lineEnd == std::string::npos || head.rfind("GET ", 0) != 0) return {};
    std::string line = head.substr(4, lineEnd - 4);
    std::size_t blank = line.find(' ');
    if (blank == std::string::npos || line.compare(blank + 1, 5, "HTTP/") != 0) return {};
    return line.substr(0, blank);
}

// One browser connection being read: its bytes so far and the moment it must have sent its whole head.
struct ListenerClient {
    int fd = -1;
    std::string head;
    std::chrono::steady_clock::time_point deadline;
};

bool PathMatches(const std::string& target, const std::string& path) {
    // For the path "/callback", both "/callback" and "/callback?code=7" match, but "/callbacks"
    // does not. The size test comes first so that the index after the path is valid.
    return target == path || (target.size() > path.size() && target.compare(0, path.size(), path) == 0 &&
                              target[path.size()] == '?');
}

class PosixLoopbackListener final : public ILoopbackListener {
public:
    PosixLoopbackListener(std::shared_ptr<Socket> socket, int port)
        : socket_(std::move(socket)), port_(port) {}
    // The detached thread outlives this object for a moment, which works because it holds its own
    // share of the socket and nothing of the listener.
    ~PosixLoopbackListener() override { Close(); }

    int Port() const override { return port_; }

    Task<std::string> WaitForRequest(std::string path, std::string page, double timeLimitSeconds) override {
        TaskSource<std::string> source;
        Task<std::string> task = source.GetTask();
        // A thread of its own: a login page may keep it for minutes, which the HTTP workers cannot spare.
        std::thread([socket = socket_, source, path = std::move(path), page = std::move(page),
                     timeLimitSeconds]() mutable {
            auto deadline =
                std::chrono::steady_clock::now() + std::chrono::duration<double>(timeLimitSeconds);
            // An empty error means success, so every failure must pass a text.
            auto finish = [&](std::string target, std::string error) {
                MainThread::Post([source, target = std::move(target), error = std::move(error)]() mutable {
                    if (error.empty())
                        source.SetResult(std::move(target));
                    else
                        source.SetError(std::move(error));
                });
            };
            // Every connection is read at once, each against one deadline for its whole request and the
            // size limit as its bytes arrive: a slow or flooding client holds nothing up.
            std::vector<ListenerClient> clients;
            // Erasing shifts the later clients down, so the loops that call this run from the
            // back.
            auto drop = [&](std::size_t at) {
                ::close(clients[at].fd);
                clients.erase(clients.begin() + static_cast<std::ptrdiff_t>(at));
            };
            // Closes the clients still open on every way out of the thread, including the early
            // returns. drop removes what it closes, so nothing is closed twice.
            struct CloseAll {
                std::vector<ListenerClient>& clients;
                ~CloseAll() {
                    for (auto& c : clients) ::close(c.fd);
                }
            } closeAll{clients};
            while (!socket->closed) {
                const auto now = std::chrono::steady_clock::now();
                if (now >= deadline) return finish({}, "no answer came back within the time limit");
                // The index is unsigned, so it is tested before it is lowered; an empty list skips
                // the loop.
                for (std::size_t at = clients.size(); at-- > 0;)
                    if (now >= clients[at].deadline) drop(at);
                // Slot 0 is the listening socket, and clients[i] sits at fds[i + 1].
                std::vector<pollfd> fds{{socket->fd, POLLIN, 0}};
                for (const auto& c : clients) fds.push_back({c.fd, POLLIN, 0});
                // The 50 ms limit bounds how long a Close or a passed deadline goes unnoticed. A
                // timeout or an error just starts the next round.
                if (::poll(fds.data(), fds.size(), 50) <= 0) continue;
                if (fds[0].revents & POLLIN) {
                    int client = ::accept4(socket->fd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
                    // A client over the limit is accepted and closed at once; left in the queue,
                    // it would make every poll return immediately.
                    if (client >= 0 && clients.size() >= ListenerMaxClients)
                        ::close(client);
                    else if (client >= 0)
                        clients.push_back(
                            {client,
                             {},
                             std::min(std::chrono::time_point_cast<ListenerClock::duration>(deadline),
                                      now + ListenerRequestTimeLimit)});
                }
                // Counts from fds, not clients, because a client accepted just above has no poll
                // entry until the next round. Going backwards keeps the pairing right after a
                // drop.
                for (std::size_t at = fds.size() - 1; at >= 1; --at) {
                    if (!(fds[at].revents & (POLLIN | POLLHUP | POLLERR))) continue;
                    ListenerClient& c = clients[at - 1];
                    char buffer[2048];
                    ssize_t n = ::recv(c.fd, buffer, sizeof buffer, 0);
                    if (n <= 0) {
                        // No data after all is no failure, so the client stays; an end of stream
                        // or another error drops it.
                        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) continue;
                        drop(at - 1);
                        continue;
                    }
                    c.head.append(buffer, static_cast<std::size_t>(n));
                    if (c.head.size() > MaxRequestBytes) {
                        SendAll(c.fd, Reply("431 Request Header Fields Too Large", "<p>Too large</p>"));
                        drop(at - 1);
                        continue;
                    }
                    // A head may arrive in several pieces; the blank line marks its end.
                    if (c.head.find("\r\n\r\n") == std::string::npos) continue;
                    std::string target = ListenerTargetOf(c.head);
                    bool wanted = !target.empty() && PathMatches(target, path);
                    SendAll(c.fd,
                            wanted ? Reply("200 OK", page) : Reply("404 Not Found", "<p>Not found</p>"));
                    drop(at - 1);
                    if (wanted) return finish(std::move(target), {});
                }
            }
            finish({}, "the wait was ended");
        }).detach();
        return task;
    }

    // Only raises the flag; the descriptor itself is closed once a running wait has let go of it
    // too.
    void Close() override { socket_->closed = true; }

private:
    std::shared_ptr<Socket> socket_;
    int port_;
};

}  // namespace

std::unique_ptr<ILoopbackListener> OpenLoopbackListener(std::string& error) {
    auto socket = std::make_shared<Socket>();
    socket->fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // On this and the later failure the shared Socket closes whatever was opened.
    if (socket->fd < 0) {
        error = std::string("cannot open a socket: ") + std::strerror(errno);
        return nullptr;
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose; getsockname then writes the chosen port back into address.
    address.sin_port = 0;
    socklen_t size = sizeof address;
    if (::bind(socket->fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(socket->fd, 8) != 0 ||
        ::getsockname(socket->fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        error = std::string("cannot listen on 127.0.0.1: ") + std::strerror(errno);
        return nullptr;
    }
    return std::make_unique<PosixLoopbackListener>(std::move(socket), ntohs(address.sin_port));
}

}  // namespace Tarvo
