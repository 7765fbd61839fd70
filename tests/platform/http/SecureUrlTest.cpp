/*
 * Runs a table of URLs through the check that lets https through and keeps plain http to loopback
 * hosts, whatever the case of the letters.
 */
#include "platform/http/SecureUrl.h"

#include <gtest/gtest.h>

namespace Tarvo {
namespace {

TEST(SecureUrl, PlainHttpOnlyForThisMachine) {
    struct Case {
        const char* url;
        bool allowed;
    };
    // Two of the refused hosts merely begin like the local address: one is a longer name, the
    // other has it as the user part before the @.
    const Case cases[] = {
        {"https://gateway.example/evm", true},
        {"HTTPS://gateway.example/evm", true},
        {"http://127.0.0.1:8600/evm", true},
        {"http://localhost:8601/", true},
        {"http://[::1]:8601/", true},
        {"http://LOCALHOST/", true},
        {"http://gateway.example/evm", false},
        {"http://127.0.0.1.example/evm", false},
        {"http://127.0.0.1@gateway.example/evm", false},
        {"http://192.168.1.5:8600/evm", false},
        {"ftp://127.0.0.1/", false},
        {"", false},
        {"https://", false},
    };
    for (const auto& c : cases) EXPECT_EQ(SecureUrl::Allowed(c.url), c.allowed) << c.url;
    EXPECT_EQ(SecureUrl::Refusal("gateway host", "http://gateway.example/evm?key=1"),
              "gateway host: refused http://gateway.example/evm: plain http:// is only for this machine");
}

}  // namespace
}  // namespace Tarvo
