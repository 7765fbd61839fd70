#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/http/FakeHttpServer.h"
#include "wallet/gateway/EVM.h"

namespace Tarvo {

// Points the gateway client at a local fake server that records what arrives.
class GatewayTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = EVM::host;
        EVM::host = server.Url("/evm");
    }
    void TearDown() override { EVM::host = saved_; }

    // Runs the task to its end; the reply is whatever was enqueued ("{}" when nothing was).
    template <class T>
    static Task<T> Finish(Task<T> task) {
        EXPECT_TRUE(Wait(task, 10)) << "task did not end";
        return task;
    }

    // The decoded value of one field of a URL-encoded form.
    static std::string Field(const std::string& body, const std::string& name) {
        std::string key = name + "=";
        for (std::size_t at = 0; at <= body.size();) {
            auto end = std::min(body.find('&', at), body.size());
            if (body.compare(at, key.size(), key) == 0) {
                std::string value;
                for (auto i = at + key.size(); i < end; ++i)
                    if (body[i] == '%') {
                        value += static_cast<char>(std::stoi(body.substr(i + 1, 2), nullptr, 16));
                        i += 2;
                    } else
                        value += body[i];
                return value;
            }
            at = end + 1;
        }
        return "<missing>";
    }

    FakeHttpServer server;

private:
    std::string saved_;
};

}  // namespace Tarvo
