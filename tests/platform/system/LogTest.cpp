/*
 * Checks that the log copies its lines to a file while one is open, and that a LogCapture holds
 * only what is written during its own lifetime.
 */
#include "platform/system/Log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/system/ScratchDir.h"

namespace Tarvo {

TEST(Log, FileReceivesEveryLineUntilClosed) {
    ScratchDir dir;
    const std::string path = dir.File("game.log");
    ASSERT_TRUE(Log::OpenFile(path));
    Log::Write("first line");
    Log::Write("second line");
    // An empty path closes the current file and counts as success.
    ASSERT_TRUE(Log::OpenFile(""));
    Log::Write("after closing");
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "first line\nsecond line\n");
    // Missing folders are not created; opening fails.
    EXPECT_FALSE(Log::OpenFile(dir.File("missing/folder/game.log")));
}

TEST(Log, CaptureSeesLinesWrittenWhileItLives) {
    Log::Write("before");
    {
        LogCapture capture;
        Log::Write("during one");
        EXPECT_TRUE(capture.Contains("during"));
        EXPECT_FALSE(capture.Contains("before"));
    }
    LogCapture later;
    EXPECT_TRUE(later.Lines().empty());
}

}  // namespace Tarvo
