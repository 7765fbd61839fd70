#include "timers/TimeSpanHolder.h"

#include <gtest/gtest.h>

#include <climits>

#include "platform/engine/Fields.h"
#include "platform/system/Log.h"

namespace Tarvo {
namespace {

TEST(TimeSpanHolder, DesignerPartsMakeOneSpan) {
    EXPECT_EQ(TimeSpanHolder().GetTimeSpan().TotalHours(), 3);
    TimeSpanHolder h;
    FieldContext ctx("test");
    ReadFields(h, Json{{"days", 1}, {"hours", 2}, {"minutes", 3}, {"seconds", 4}}, ctx);
    EXPECT_EQ(h.GetTimeSpan().TotalSeconds(), 93784);
    h.days = 30000;  // spans beyond an int of seconds still add up
    EXPECT_EQ(h.GetTimeSpan().Days(), 30000);
}

// Designer parts far out of range add up to at most a hundred years either way, with a log line.
TEST(TimeSpanHolder, AbsurdPartsAreClamped) {
    TimeSpanHolder h;
    h.days = INT_MAX;
    h.hours = INT_MAX;
    LogCapture log;
    EXPECT_EQ(h.GetTimeSpan().TotalDays(), 36525);
    EXPECT_TRUE(log.Contains("out of range"));
    h.days = INT_MIN;
    h.hours = INT_MIN;
    EXPECT_EQ(h.GetTimeSpan().TotalDays(), -36525);
}

}  // namespace
}  // namespace Tarvo
