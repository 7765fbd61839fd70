/*
 * Tests the exchange with a wallet page that answers through the clipboard. An operation clears
 * the clipboard, opens a URL in the browser and polls the clipboard until text appears, then
 * accepts or refuses that text by its shape. A scripted browser and clipboard are installed
 * globally for each test, so URLs can be inspected and answers planted. The hash function is
 * checked separately and needs neither.
 */
#include "wallet/gateway/Web3Wallet.h"

#include <gtest/gtest.h>

#include "platform/system/Browser.h"
#include "platform/system/Clipboard.h"

namespace Tarvo {

class Web3WalletTest : public ::testing::Test {
protected:
    // The clipboard starts with stale text so that clearing it can be observed; otherwise the
    // check in Answer would pass even if nothing had been cleared.
    void SetUp() override {
        SetBrowser(&browser);
        SetClipboard(&clipboard);
        clipboard.text = "left over";
        Web3Wallet::url = "https://wallet.test/page";
    }
    // The setters were given plain addresses of fixture members, so they are reset before those
    // members are destroyed.
    void TearDown() override {
        SetBrowser(nullptr);
        SetClipboard(nullptr);
    }

    // Starts the operation, checks it cleared the clipboard (and, when asked, that it keeps polling it while
    // empty), then lets the page answer.
    template <class Start>
    Task<std::string> Answer(Start start, const std::string& answer, bool pollFirst = false) {
        // The answer must be planted after the start, because starting wipes the clipboard.
        auto task = start();
        EXPECT_EQ(clipboard.text, "");
        if (pollFirst) {
            // The condition is never true, so the pump runs for the full quarter second and gives
            // the task time to poll an empty clipboard.
            PumpUntilDone([] { return false; }, 0.25);
            EXPECT_FALSE(task.IsDone());
        }
        clipboard.text = answer;
        EXPECT_TRUE(Wait(task, 5));
        return task;
    }

    ScriptedBrowser browser;
    ScriptedClipboard clipboard;
};

// The third call shows why escaping matters: a raw "0xB&value=9" would add a second value field,
// and a raw # would cut off the rest of the query as a fragment. Omitted data, gas limit and gas
// price are still sent, empty.
TEST_F(Web3WalletTest, OpensThePageWithEveryQueryValueEscaped) {
    auto hash = "0x" + std::string(64, 'a');
    auto sent = Answer(
        [] { return Web3Wallet::SendTransaction("1337", "0xAbC", "10", "0xdata", "21000", ""); }, hash, true);
    EXPECT_EQ(sent.Result(), hash);
    auto sig = "0x" + std::string(130, 'b');
    EXPECT_EQ(Answer([] { return Web3Wallet::Sign("a b"); }, sig).Result(), sig);
    EXPECT_TRUE(
        Answer([] { return Web3Wallet::SendTransaction("1", "0xB&value=9", "1#x"); }, hash).Succeeded());
    // Stops the test here if a page is missing, since the lines below index into the list.
    ASSERT_EQ(browser.opened.size(), 3u);
    EXPECT_EQ(browser.opened[0],
              "https://wallet.test/"
              "page?action=send&chainId=1337&to=0xAbC&value=10&data=0xdata&gasLimit=21000&gasPrice=");
    EXPECT_EQ(browser.opened[1], "https://wallet.test/page?action=sign&message=a%20b");
    EXPECT_EQ(browser.opened[2],
              "https://wallet.test/"
              "page?action=send&chainId=1&to=0xB%26value%3D9&value=1%23x&data=&gasLimit=&gasPrice=");
}

TEST_F(Web3WalletTest, AcceptsOnlyAnswersOfTheRightShape) {
    struct Case {
        bool sign;
        std::string answer;
        bool accepted;
    };
    // A transaction answer is 0x plus 64 hex digits and a signature is 0x plus 130, and neither is
    // accepted in place of the other. The rows ending in "g" and in a newline have the right total
    // length, 132 and 66 characters, so a length check alone would let them through.
    const Case cases[] = {
        {false, "0x" + std::string(64, '1'), true},         {false, "0x" + std::string(63, '1'), false},
        {false, "1x" + std::string(64, '1'), false},        {false, "0x" + std::string(130, '1'), false},
        {true, "0x" + std::string(130, '1'), true},         {true, "0x" + std::string(129, '1'), false},
        {true, "0x" + std::string(64, '1'), false},         {true, "0x" + std::string(129, '1') + "g", false},
        {false, "0x" + std::string(63, '1') + "\n", false},
    };
    for (const auto& c : cases) {
        auto task = c.sign ? Answer([] { return Web3Wallet::Sign("m"); }, c.answer)
                           : Answer([] { return Web3Wallet::SendTransaction("1", "0xB", "1"); }, c.answer);
        ASSERT_TRUE(task.IsDone());
        EXPECT_EQ(task.Succeeded(), c.accepted) << c.answer.size();
        if (!c.accepted) {
            EXPECT_EQ(task.Error(), c.sign ? "sign error" : "transaction error");
        }
    }
}

TEST_F(Web3WalletTest, FailsAtOnceWhenThePageCannotBeOpened) {
    browser.succeed = false;
    auto task = Web3Wallet::Sign("m");
    // No pumping happens before this check: the failure has to be in the task when Sign returns,
    // not after a wait for an answer that cannot come.
    ASSERT_TRUE(task.IsDone());
    EXPECT_EQ(task.Error(), "sign error");
}

// A page (or a helper) that answers before the browser call even returns: its answer must not be wiped.
TEST_F(Web3WalletTest, AnAnswerThatComesAtOnceIsKept) {
    // Open writes the answer while Sign is still running, which pins the order inside Sign: clear
    // first, then open. Clearing afterwards would erase the answer and leave the task polling an
    // empty clipboard.
    class AnsweringBrowser final : public IBrowser {
    public:
        std::string answer;
        bool Open(const std::string&) override { return Clipboard().SetText(answer); }
    } quick;
    quick.answer = "0x" + std::string(130, 'c');
    SetBrowser(&quick);
    auto task = Web3Wallet::Sign("m");
    ASSERT_TRUE(Wait(task, 2));
    EXPECT_EQ(task.Result(), quick.answer);
}

// Keccak-256 pads its input differently from standard SHA3-256, so swapping in a standard SHA3
// routine would change these digests. The result is lower-case hex with a 0x prefix.
TEST(Web3WalletSha3, IsKeccakOfTheUtf8Bytes) {
    EXPECT_EQ(Web3Wallet::Sha3("hello"),
              "0x1c8aff950685c2ed4bc3174f3472287b56d9517b9c948127319a09a7a36deac8");
    EXPECT_EQ(Web3Wallet::Sha3(""), "0xc5d2460186f7233c927e7db2dcc703c0e500b653ca82273b7bfad8045d85a470");
}

}  // namespace Tarvo

namespace Tarvo {

TEST_F(Web3WalletTest, AWaitWhoseCallerGaveUpEndsAndStopsReadingTheClipboard) {
    bool waiting = true;
    // The callback reads the local flag by reference, so flipping it later is seen by the running
    // wait. The clipboard stays empty throughout, so only the flag can end the task, and its error
    // differs from the "sign error" of a refused answer.
    std::function<bool()> keepWaiting = [&] { return waiting; };
    auto task = Web3Wallet::Sign("m", keepWaiting);
    PumpUntilDone([] { return false; }, 0.15);
    EXPECT_FALSE(task.IsDone());
    waiting = false;
    EXPECT_TRUE(Wait(task, 2));
    EXPECT_EQ(task.Error(), "wallet page wait ended");
}

}  // namespace Tarvo
