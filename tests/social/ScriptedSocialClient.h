#pragma once
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "social/ISocialClient.h"

namespace Tarvo {

// A social client that answers as the test says, one frame later, and counts what it was asked. A login
// left unanswered (`holdLogins`) waits until the test answers it or it is cancelled.
class ScriptedSocialClient final : public ISocialClient {
public:
    std::deque<SocialLoginResult> logins;                  // answers in order; when empty: a plain error
    std::map<std::string, std::deque<GraphResult>> graph;  // by path; when empty: an error
    bool reachable = true;
    bool holdLogins = false;
    bool keepUserOnLogOut = false;  // the user goes when the test says, as with a slow real client

    int loginRequests = 0;
    int cancels = 0;
    std::map<std::string, int> graphRequests;
    std::vector<TaskSource<SocialLoginResult>> held;

    void Init(std::function<void()> done, std::function<void(bool)>) override {
        MainThread::Post([this, done] {
            initialized_ = true;
            if (done) done();
        });
    }
    void ActivateApp() override {}
    bool IsInitialized() const override { return initialized_; }
    bool IsLoggedIn() const override { return loggedIn_; }
    bool IsReachable() const override { return reachable; }
    Task<SocialLoginResult> LogInWithReadPermissions(std::vector<std::string> permissions) override {
        ++loginRequests;
        lastPermissions = std::move(permissions);
        TaskSource<SocialLoginResult> source;
        if (holdLogins) {
            held.push_back(source);
            return source.GetTask();
        }
        SocialLoginResult r =
            logins.empty() ? SocialLoginResult{false, false, "network error"} : logins.front();
        if (!logins.empty()) logins.pop_front();
        MainThread::Post([this, source, r]() mutable {
            loggedIn_ = r.loggedIn;
            source.SetResult(r);
        });
        return source.GetTask();
    }
    void CancelLogin() override {
        ++cancels;
        for (auto& s : held) s.SetResult(SocialLoginResult{false, true, "cancelled"});
        held.clear();
    }
    void LogOut() override {
        if (!keepUserOnLogOut) loggedIn_ = false;
    }
    Task<GraphResult> GraphGet(std::string path) override {
        ++graphRequests[path];
        GraphResult r;
        auto& queue = graph[path];
        if (queue.empty()) {
            r.error = "graph error";
        } else {
            r = queue.front();
            queue.pop_front();
        }
        TaskSource<GraphResult> source;
        MainThread::Post([source, r]() mutable { source.SetResult(r); });
        return source.GetTask();
    }
    Task<std::string> GetAppLink() override { return Task<std::string>::FromResult(std::string()); }

    void SetLoggedIn(bool on) { loggedIn_ = on; }
    std::vector<std::string> lastPermissions;

private:
    bool initialized_ = false;
    bool loggedIn_ = false;
};

}  // namespace Tarvo
