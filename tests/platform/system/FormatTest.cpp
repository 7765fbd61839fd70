#include "platform/system/Format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace Tarvo {

struct CoinCase {
    std::int64_t value;
    const char* coins;
    const char* label;
};

TEST(Format, CoinAmountsAndTheirLabels) {
    const CoinCase cases[] = {
        {1234567, "1 234 567", "1 234 567"},
        {0, "", "0"},
        {1, "1", "1"},
        {999, "999", "999"},
        {1000, "1 000", "1 000"},
        {100000, "100 000", "100 000"},
        {2147483647, "2 147 483 647", "2 147 483 647"},
        {-1234, "-1 234", "0"},
        {-5, "-5", "0"},
        // Beyond the pattern's 13 digits the extra ones stand before the first group.
        {12345678901234, "12 345 678 901 234", "12 345 678 901 234"},
        {std::numeric_limits<std::int64_t>::min(), "-9223372 036 854 775 808", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Format::Coins(c.value), c.coins);
        EXPECT_EQ(Format::CoinsLabel(c.value), c.label);
    }
}

TEST(Format, CoinPatternWritesItsLiteralsAsTheCultureDoes) {
    // The raw pattern keeps the blanks that stand before short numbers; Coins trims them.
    EXPECT_EQ(Format::Custom(1234567, Format::CoinsPattern), "  1 234 567");
    EXPECT_EQ(Format::Custom(0, Format::CoinsPattern), "    ");
    EXPECT_EQ(Format::Custom(-1234, Format::CoinsPattern), "-   1 234");
    // A designer pattern with its own zero section.
    EXPECT_EQ(Format::Coins(0, "# ### ###;-# ### ###;none"), "none");
}

struct IntPatternCase {
    std::int64_t value;
    const char* pattern;
    const char* expected;
};

TEST(Format, CustomPatternsOfIntegers) {
    const IntPatternCase cases[] = {
        {5, "00", "05"},
        {0, "00", "00"},
        {123, "00", "123"},
        {-5, "00", "-05"},
        {0, "#", ""},
        {1234567, "#,##0", "1,234,567"},
        {0, "#,##0", "0"},
        {-1234, "#,##0", "-1,234"},
        {1234567, "#,0,", "1,235"},  // a comma before the end divides by 1000, rounding half away
        {1234499, "0,", "1234"},
        {5, "0 'coins'", "5 coins"},
        {5, "\\#0", "#5"},
        {-5, "#;(#);zero", "(5)"},
        {0, "#;(#);zero", "zero"},
        {5, "#;(#);zero", "5"},
        {-5, "#;;zero", "-5"},  // an empty negative section falls back to the first
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " " + std::to_string(c.value));
        EXPECT_EQ(Format::Custom(c.value, c.pattern), c.expected);
    }
}

struct FloatPatternCase {
    float value;
    const char* pattern;
    const char* expected;
};

TEST(Format, CustomPatternsOfFloatsRoundTheirSevenDigits) {
    const FloatPatternCase cases[] = {
        {7.5f, "00.0", "07.5"},
        {42.0f, "00.0", "42.0"},
        {0.0f, "00.0", "00.0"},
        {100.0f, "00.0", "100.0"},
        {99.96f, "00.0", "100.0"},
        {99.94f, "00.0", "99.9"},
        {7.45f, "00.0", "07.5"},  // 7.4499998... reads 7.450000 at seven digits
        {7.44f, "00.0", "07.4"},
        {0.05f, "00.0", "00.1"},
        {0.04f, "00.0", "00.0"},
        {0.5f, "#.##", ".5"},
        {0.25f, "0%", "25%"},
        {0.4f, "0;(0);zero", "zero"},  // rounds to zero, so the zero section is used
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " " + std::to_string(c.value));
        EXPECT_EQ(Format::Custom(c.value, c.pattern), c.expected);
    }
    // Doubles are cut to 15 digits first: 1.00499999999999989 reads 1.005 and rounds up.
    EXPECT_EQ(Format::Custom(1.005, "0.00"), "1.01");
    EXPECT_EQ(Format::Custom(std::nan(""), "00.0"), "NaN");
    EXPECT_EQ(Format::Custom(-INFINITY, "00.0"), "-Infinity");
}

TEST(Format, Countdown) {
    EXPECT_EQ(Format::Countdown(5, 0, 9), "05:00:09");
    EXPECT_EQ(Format::Countdown(0, 0, 0), "00:00:00");
    EXPECT_EQ(Format::Countdown(23, 59, 59), "23:59:59");
    EXPECT_EQ(Format::Countdown(123, 4, 5), "123:04:05");
}

struct FixedCase {
    double value;
    int decimals;
    const char* fixed;
    const char* number;  // N with a blank separator
};

TEST(Format, FixedAndNumberRoundTheExactValueHalfAwayFromZero) {
    const FixedCase cases[] = {
        {0.0, 6, "0.000000", "0.000000"},
        {1.0, 6, "1.000000", "1.000000"},
        {0.1234565, 6, "0.123456", "0.123456"},  // the double lies just below the midpoint
        {0.0078125, 6, "0.007813", "0.007813"},  // an exact midpoint
        {-0.0078125, 6, "-0.007813", "-0.007813"},
        {0.9999995, 6, "1.000000", "1.000000"},
        {5e-7, 6, "0.000000", "0.000000"},
        {1.5e-6, 6, "0.000002", "0.000002"},
        {123456.7890125, 6, "123456.789012", "123 456.789012"},
        {2147483647.0, 6, "2147483647.000000", "2 147 483 647.000000"},
        {1e20, 0, "100000000000000000000", "100 000 000 000 000 000 000"},
        {2500000, 0, "2500000", "2 500 000"},
        {999, 0, "999", "999"},
        {1000, 0, "1000", "1 000"},
        {-1234, 0, "-1234", "-1 234"},
        {2.5, 0, "3", "3"},
        {0.5, 0, "1", "1"},
        {-2.5, 0, "-3", "-3"},
        {0.49999999999999994, 0, "0", "0"},
        {1234.565, 2, "1234.57", "1 234.57"},
        {-0.4, 0, "-0", "-0"},  // the culture keeps the sign of a negative that rounds to zero
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " " + std::to_string(c.decimals));
        EXPECT_EQ(Format::Fixed(c.value, c.decimals), c.fixed);
        EXPECT_EQ(Format::Number(c.value, c.decimals), c.number);
    }
    EXPECT_EQ(Format::Number(2500000, 0, ","), "2,500,000");
    EXPECT_EQ(Format::Fixed(INFINITY, 6), "Infinity");
    EXPECT_EQ(Format::Fixed(std::nan(""), 6), "NaN");
}

}  // namespace Tarvo
