#include <gtest/gtest.h>

#include <cstdio>

namespace Tarvo {
namespace {

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer build catches a float-to-int conversion out of range (not part of GCC's "undefined" set)
// and stops at it rather than reporting and going on.
TEST(SanitizerBuild, HaltsOnTheFirstFloatToIntOverflow) {
    EXPECT_DEATH(
        {
            volatile double big = 1e300;
            volatile int i = static_cast<int>(big);
            std::fprintf(stderr, "went on with %d\n", i);
            std::fflush(stderr);
            std::_Exit(0);
        },
        "outside the range of representable values");
}
#endif

}  // namespace
}  // namespace Tarvo
