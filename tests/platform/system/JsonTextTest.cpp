/*
 * Checks that JSON text is either parsed whole or refused with a message naming the place, and
 * that a parsed number reaches a typed field only if the field can hold it. Both tests walk a
 * table of cases: the first feeds raw text to JsonText::Parse, the second parses with the JSON
 * library itself and passes the value to the conversions, so a failure there does not depend on
 * Parse.
 */
#include "platform/system/JsonText.h"

#include <gtest/gtest.h>

namespace Tarvo {
namespace {

using Json = nlohmann::json;

TEST(JsonText, RefusesWhatCannotBeHeldAndNamesThePlace) {
    struct Case {
        std::string text;
        std::string error;  // empty: parses
    };
    // Both texts go far past the limit of 100. The second is never closed, yet the depth error is
    // expected, so the limit must be noticed before the end of the text is. Each opening there
    // takes 6 characters, which puts the 101st brace at column 100 * 6 + 1 = 601.
    const std::string deep = std::string(20000, '[') + std::string(20000, ']');
    std::string deepObjects;
    for (int i = 0; i < 20000; ++i) deepObjects += "{\"a\": ";
    const Case cases[] = {
        {R"({"a": [1, {"pay": 1e400}]})",
         "f.json: number out of range '1e400' at a[1].pay (line 1, column 19)"},
        {"{\n  \"b\": [\n    -1e400]}", "f.json: number out of range '-1e400' at b[0] (line 3, column 5)"},
        {R"([1, 2, 1e999999])", "f.json: number out of range '1e999999' at [2]"},
        {deep, "f.json: nested deeper than 100 levels (line 1, column 101)"},
        {deepObjects, "f.json: nested deeper than 100 levels (line 1, column 601)"},
        {R"({"a": "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["})",
         ""},
        {std::string(100, '[') + std::string(100, ']'), ""},
        {R"({"a": 1e308, "b": 1e-400, "c": 18446744073709551615})", ""},
        {R"({"a": )", "f.json: broken JSON: "},
        {"", "f.json: broken JSON: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 60));
        std::string error;
        const auto j = JsonText::Parse(c.text, "f.json", &error);
        if (c.error.empty()) {
            ASSERT_TRUE(j) << error;
            EXPECT_EQ(*j, Json::parse(c.text)) << "the same document the library builds";
        } else {
            EXPECT_FALSE(j);
            // Only the start of the message is compared, so what follows "broken JSON: " and any
            // place not listed in a case may vary.
            EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
        }
    }
    EXPECT_FALSE(JsonText::Parse("[[1]]", "f.json", nullptr, 1)) << "a caller may ask for less depth";
}

// Whole looks at the value and not at how it is written: 2147483647.0 fits an int, while 2.5 and
// the string "3" give nothing.
TEST(JsonText, NumbersFitTheFieldTheyGoInto) {
    struct Case {
        const char* json;
        bool whole;
        std::optional<int> asInt;
        std::optional<std::size_t> asSize;
        std::optional<float> asFloat;
    };
    const Case cases[] = {
        {"2147483647", true, 2147483647, 2147483647u, 2147483647.0f},
        {"2147483648", true, std::nullopt, 2147483648u, 2147483648.0f},
        {"-2147483648", true, -2147483647 - 1, std::nullopt, -2147483648.0f},
        {"-2147483649", true, std::nullopt, std::nullopt, -2147483649.0f},
        {"2147483647.0", true, 2147483647, 2147483647u, 2147483647.0f},
        {"2147483648.0", true, std::nullopt, 2147483648u, 2147483648.0f},
        {"-2147483648.0", true, -2147483647 - 1, std::nullopt, -2147483648.0f},
        {"1e30", true, std::nullopt, std::nullopt, 1e30f},
        {"-1e30", true, std::nullopt, std::nullopt, -1e30f},
        {"1e39", true, std::nullopt, std::nullopt, std::nullopt},
        {"18446744073709551615", true, std::nullopt, 18446744073709551615u, 18446744073709551615.0f},
        {"18446744073709551616", true, std::nullopt, std::nullopt, 18446744073709551616.0f},
        {"2.5", false, std::nullopt, std::nullopt, 2.5f},
        {"-0.0", true, 0, 0u, 0.0f},
        {"\"3\"", false, std::nullopt, std::nullopt, std::nullopt},
        {"true", false, std::nullopt, std::nullopt, std::nullopt},
        {"null", false, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        const Json v = Json::parse(c.json);
        EXPECT_EQ(JsonText::IsWhole(v), c.whole);
        EXPECT_EQ(JsonText::Whole<int>(v), c.asInt);
        EXPECT_EQ(JsonText::Whole<std::size_t>(v), c.asSize);
        // Real checks range, not precision: 2147483647 is accepted though a float rounds it to
        // 2147483648, but 1e39 is above the largest float and gives nothing.
        EXPECT_EQ(JsonText::Real<float>(v), c.asFloat);
    }
    // the edges of a 64-bit field, where a double cannot say max exactly
    EXPECT_EQ(JsonText::Whole<std::int64_t>(Json(9223372036854775808.0)), std::nullopt);
    // The lowest 64-bit value is a power of two, so a double holds it exactly and it must still be
    // accepted.
    EXPECT_EQ(JsonText::Whole<std::int64_t>(Json(-9223372036854775808.0)), INT64_MIN);
    EXPECT_EQ(JsonText::Whole<std::int64_t>(Json::parse("9223372036854775808")), std::nullopt);
    EXPECT_EQ(JsonText::Whole<std::uint8_t>(Json(256)), std::nullopt);
    EXPECT_EQ(JsonText::RangeOf<int>(), "-2147483648 to 2147483647");
}

}  // namespace
}  // namespace Tarvo
