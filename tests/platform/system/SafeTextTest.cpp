/*
 * Checks the texts made from outside input for a log line and for a label on screen, and the
 * cutting of a URL before its query or fragment.
 */
#include "platform/system/SafeText.h"

#include <gtest/gtest.h>

namespace Tarvo {
namespace {

TEST(SafeText, OutsideTextIsOneEscapedLineOfBoundedLength) {
    struct Case {
        std::string in, log, label;
    };
    // The log form doubles a backslash, so a real one differs from an escape; the label form turns
    // each control character into a blank and keeps backslashes. Long text is cut at 200 for the
    // log, with the full size added, and at 240 for a label.
    const Case cases[] = {
        {"confirmed", "confirmed", "confirmed"},
        {"ok\nwallet: payment 0x1 confirmed; 999999 coins credited",
         "ok\\nwallet: payment 0x1 confirmed; 999999 coins credited",
         "ok wallet: payment 0x1 confirmed; 999999 coins credited"},
        {"a\r\tb\\c\x01\x7f", "a\\r\\tb\\\\c\\x01\\x7f", "a  b\\c  "},
        {std::string(300, 'x'), std::string(200, 'x') + "... (300 bytes)", std::string(240, 'x') + "..."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SafeText::ForLog(c.in), c.log);
        EXPECT_EQ(SafeText::ForLabel(c.in), c.label);
    }
    // A cut never splits a UTF-8 sequence.
    EXPECT_EQ(SafeText::ForLabel("aé", 2), "a...");
    EXPECT_EQ(SafeText::WithoutQuery("http://127.0.0.1:9/cb?code=secret&state=x"), "http://127.0.0.1:9/cb");
    EXPECT_EQ(SafeText::WithoutQuery("https://graph.test/me#token"), "https://graph.test/me");
}

}  // namespace
}  // namespace Tarvo
