#include "timers/TimeSpanHolder.h"

#include <gtest/gtest.h>

#include "platform/engine/Fields.h"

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

}  // namespace
}  // namespace Tarvo
