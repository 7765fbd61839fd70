#pragma once
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Tarvo {

// A one-connection-at-a-time HTTP/1.1 server on 127.0.0.1 that records exactly what arrived and answers with
// scripted replies (an empty queue answers 200 with "{}").
class FakeHttpServer {
public:
    struct Received {
        std::string method, path, contentType, body;
    };
    struct Reply {
        int status = 200;
        std::string body = "{}";
        bool neverAnswer = false;    // reads the request and then keeps the connection silent
        bool withoutLength = false;  // no Content-Length: the body ends when the connection closes
    };

    FakeHttpServer();
    ~FakeHttpServer();
    FakeHttpServer(const FakeHttpServer&) = delete;
    FakeHttpServer& operator=(const FakeHttpServer&) = delete;

    std::string Url(const std::string& path = "") const;
    void Enqueue(Reply reply);
    void Answer(std::string body) { Enqueue({200, std::move(body)}); }
    std::vector<Received> Requests() const;
    // The request with this index, waiting up to a few seconds for it to arrive.
    Received WaitFor(std::size_t index) const;

private:
    void Serve();
    void Handle(int connection);

    int listener_ = -1;
    int port_ = 0;
    bool stopping_ = false;
    mutable std::mutex mutex_;
    mutable std::condition_variable arrived_;
    std::deque<Reply> replies_;
    std::vector<Received> requests_;
    std::thread thread_;
};

}  // namespace Tarvo
