/*
 * Implements a small HTTP server that runs on its own thread and serves one connection after
 * another. Serve accepts a connection and hands it to Handle, which reads one request, records it,
 * takes the next scripted reply and sends it. The test thread shares the reply queue, the request
 * list and the stop flag with it, all guarded by one mutex. Blocking waits on sockets are cut into
 * 20 ms polls so that the destructor can stop the thread.
 */
#include "platform/http/FakeHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace Tarvo {
namespace {

// The flag comes in by reference so that it is read under the lock; passed by value it would be
// copied before locking.
bool StopRequested(std::mutex& mutex, const bool& flag) {
    std::lock_guard lock(mutex);
    return flag;
}

std::string Lower(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Finds a header regardless of its case in the request; name itself must be given in lower case.
// The leading line break ties the match to the start of a line. Returns an empty string if the
// header is absent.
std::string HeaderValue(const std::string& head, const std::string& name) {
    auto lower = Lower(head);
    auto at = lower.find("\r\n" + name + ":");
    if (at == std::string::npos) return {};
    // The 3 covers the two line-break characters and the colon.
    auto start = at + name.size() + 3;
    // For the last header no line break follows and end is npos; substr then stops at the end of
    // head.
    auto end = head.find("\r\n", start);
    auto value = head.substr(start, end - start);
    value.erase(0, value.find_first_not_of(' '));
    return value;
}

}  // namespace

FakeHttpServer::FakeHttpServer() {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port, which getsockname reads back below.
    addr.sin_port = 0;
    if (bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(listener_, 8) != 0)
        throw std::runtime_error("fake server: cannot listen");
    socklen_t len = sizeof addr;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    // Started last, since Serve uses the listener straight away.
    thread_ = std::thread([this] { Serve(); });
}

FakeHttpServer::~FakeHttpServer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    thread_.join();
    close(listener_);
}

std::string FakeHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void FakeHttpServer::Enqueue(Reply reply) {
    std::lock_guard lock(mutex_);
    replies_.push_back(std::move(reply));
}

std::vector<FakeHttpServer::Received> FakeHttpServer::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

// Waits up to 5 seconds for request number index, counted from 0, and returns an empty Received if
// it does not come.
FakeHttpServer::Received FakeHttpServer::WaitFor(std::size_t index) const {
    std::unique_lock lock(mutex_);
    arrived_.wait_for(lock, std::chrono::seconds(5), [&] { return requests_.size() > index; });
    return requests_.size() > index ? requests_[index] : Received{};
}

void FakeHttpServer::Serve() {
    while (!StopRequested(mutex_, stopping_)) {
        pollfd p{listener_, POLLIN, 0};
        if (poll(&p, 1, 20) <= 0) continue;
        int connection = accept(listener_, nullptr, nullptr);
        if (connection < 0) continue;
        Handle(connection);
        close(connection);
    }
}

void FakeHttpServer::Handle(int connection) {
    std::string data;
    char buffer[4096];
    // Appends the next piece of input to data. Returns false when the peer closes, reading fails
    // or the server is stopping.
    auto readMore = [&] {
        pollfd p{connection, POLLIN, 0};
        while (!StopRequested(mutex_, stopping_)) {
            if (poll(&p, 1, 20) == 0) continue;
            auto n = read(connection, buffer, sizeof buffer);
            if (n <= 0) return false;
            data.append(buffer, static_cast<std::size_t>(n));
            return true;
        }
        return false;
    };
    std::size_t headEnd;
    while ((headEnd = data.find("\r\n\r\n")) == std::string::npos)
        if (!readMore()) return;
    std::string head = data.substr(0, headEnd);
    auto length = HeaderValue(head, "content-length");
    std::size_t bodyLength = length.empty() ? 0 : std::stoul(length);
    // The 4 is the blank line after the head. Part of the body may have arrived with the head, so
    // the total size is what counts.
    while (data.size() < headEnd + 4 + bodyLength)
        if (!readMore()) return;

    Received received;
    // For "POST /evm/chainId HTTP/1.1" the text before the first space is the method and the text
    // between the two spaces is the path, query included.
    auto firstLine = head.substr(0, head.find("\r\n"));
    received.method = firstLine.substr(0, firstLine.find(' '));
    auto pathStart = firstLine.find(' ') + 1;
    received.path = firstLine.substr(pathStart, firstLine.find(' ', pathStart) - pathStart);
    received.contentType = HeaderValue(head, "content-type");
    received.body = data.substr(headEnd + 4, bodyLength);

    Reply reply;
    {
        std::lock_guard lock(mutex_);
        requests_.push_back(received);
        if (!replies_.empty()) {
            reply = replies_.front();
            replies_.pop_front();
        }
    }
    // Signalled before the reply goes out, so a test can see a request that is never answered.
    arrived_.notify_all();
    if (reply.neverAnswer) {
        // Discards further input until the client gives up or the server stops.
        while (readMore()) {
        }
        return;
    }
    std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " X\r\nContent-Type: application/json\r\n";
    if (!reply.withoutLength) out += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
    out += "Connection: close\r\n\r\n" + reply.body;
    for (std::size_t sent = 0; sent < out.size();) {
        // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a connection the
        // client has already closed into an error return instead of a signal that would end the
        // process.
        auto n = send(connection, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<std::size_t>(n);
    }
}

}  // namespace Tarvo
