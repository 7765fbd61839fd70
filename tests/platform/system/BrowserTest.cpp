/*
 * Checks which addresses may reach the system browser, and that a launch that fails comes back as
 * false and leaves its reason in the log. SystemBrowser itself runs here, either with a PATH that
 * leads nowhere or over a scripted process launcher that records the argument list. The launcher,
 * browser and clipboard are swapped through process-wide pointers, so a test hands back nullptr
 * before its scripted object goes out of scope.
 */
#include "platform/system/Browser.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/system/Clipboard.h"
#include "platform/system/Log.h"
#include "platform/system/ProcessLauncher.h"

namespace Tarvo {
namespace {

TEST(Browser, OnlyWebAddressesAreOpened) {
    struct Case {
        const char* url;
        bool web;
    };
    for (auto c : {Case{"https://example.org/wallet?action=sign&message=hi", true}, Case{"HTTP://a.b", true},
                   Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false},
                   Case{"https://", false}, Case{"https://a.b/ x", false}, Case{"https://a.b/\n", false}})
        EXPECT_EQ(IsWebAddress(c.url), c.web) << c.url;
}

TEST(Browser, SystemBrowserReportsAMissingOpenerInsteadOfSuccess) {
    // Copied into a string because the pointer from getenv may stop being valid once setenv
    // changes the variable.
    std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", "/nonexistent", 1);
    LogCapture log;
    SystemBrowser browser;
    EXPECT_FALSE(browser.Open("https://example.org/"));
    setenv("PATH", oldPath.c_str(), 1);
    EXPECT_TRUE(log.Contains("xdg-open")) << log.All();
    EXPECT_FALSE(browser.Open("file:///etc/passwd"));
}

TEST(Browser, TheAddressReachesTheOpenerAsOneArgument) {
    ScriptedProcessLauncher launcher;
    SetProcessLauncher(&launcher);
    SystemBrowser browser;
    const std::string url = "https://wallet.example/?action=send&to=0x1;$(id)'`x`|y";
    EXPECT_TRUE(browser.Open(url));
    // The first Open ran with the launcher's default answer, which counts as success; from here on
    // the launch itself fails.
    launcher.answer = [](const std::vector<std::string>&) {
        ProcessResult r;
        r.status = ProcessResult::Status::NotStarted;
        r.error = "cannot start 'xdg-open': not allowed to run it";
        return r;
    };
    LogCapture log;
    EXPECT_FALSE(browser.Open(url));
    SetProcessLauncher(nullptr);
    EXPECT_TRUE(log.Contains("not allowed to run it")) << log.All();
    // The failed launch is recorded too, hence two entries.
    ASSERT_EQ(launcher.ran.size(), 2u);
    EXPECT_EQ(launcher.ran[0], (std::vector<std::string>{"xdg-open", url}));
}

TEST(Browser, ScriptedBrowserAndClipboardStandInForTheSystem) {
    ScriptedBrowser browser;
    // A scripted failure still records the address it was asked to open.
    browser.succeed = false;
    SetBrowser(&browser);
    EXPECT_FALSE(Browser().Open("https://wallet.example/?action=send&chainId=1"));
    SetBrowser(nullptr);
    ASSERT_EQ(browser.opened.size(), 1u);

    ScriptedClipboard clip;
    SetClipboard(&clip);
    EXPECT_FALSE(Clipboard().HasText());
    clip.text = "0xsigned";
    EXPECT_EQ(Clipboard().GetText(), "0xsigned");
    Clipboard().SetText("copied");
    SetClipboard(nullptr);
    EXPECT_EQ(clip.text, "copied");
}

}  // namespace
}  // namespace Tarvo
