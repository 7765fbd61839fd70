/*
 * Checks that a LogCapture holds only lines written during its own lifetime, not earlier ones or
 * those of an ended capture.
 */
#include <gtest/gtest.h>

#include "platform/system/Log.h"

namespace Tarvo {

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
