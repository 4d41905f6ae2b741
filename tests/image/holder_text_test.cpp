/*
 * Checks the holder-text helpers: ParseHolderNumber accepts an optional sign and decimal digits
 * only, and saturates numbers too large for int. ClampedNumber clamps a parsed value into a range.
 * NormaliseNumericText rewrites typed text into the nearest text a NumericRange allows.
 */
#include "image/holder_text.h"

#include <gtest/gtest.h>

#include <climits>

namespace orln7a {
namespace {

TEST(HolderText, DecimalNumbers) {
    // Leading zeros are accepted, but spaces, exponents, hex and doubled signs are not; overflow
    // saturates to INT_MAX, and on the negative side to -INT_MAX rather than INT_MIN.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"0", 0},
        {"42", 42},
        {"-7", -7},
        {"+7", 7},
        {"007", 7},
        {"", {}},
        {"-", {}},
        {" 1", {}},
        {"1 ", {}},
        {"1e3", {}},
        {"0x10", {}},
        {"--1", {}},
        {"99999999999999999999", INT_MAX},
        {"-99999999999999999999", -INT_MAX},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(ParseHolderNumber(text), value) << '"' << text << '"';
    EXPECT_EQ(ClampedNumber("300", 0, 255), 255);
    EXPECT_EQ(ClampedNumber("-3", 0, 255), 0);
    // A non-number gives no value at all rather than a clamped one.
    EXPECT_EQ(ClampedNumber("x", 0, 255), std::nullopt);
}

TEST(HolderText, NumericEditTextIsReplacedByTheNearestAllowedValue) {
    struct Case {
        const char* typed;
        NumericRange range;
        const char* shown;
    };
    // As the cases show, the third field is what empty or unusable text becomes: kCount turns ""
    // and "-" into 2 and kInterval turns "" into 0.
    constexpr NumericRange kCount{1, 255, 2}, kInterval{0, 255, 0}, kSigned{-128, 127, 0};
    // Non-digits are dropped, so "1a2" becomes "12". A lone "-" survives only in a range that
    // admits negatives, and text that parses is clamped into range, so "-200" in kSigned becomes
    // "-128".
    const Case cases[] = {
        {"17", kCount, "17"},
        {"300", kCount, "255"},
        {"", kCount, "2"},
        {"0", kCount, "1"},
        {"007", kCount, "7"},
        {"1a2", kCount, "12"},
        {"-", kCount, "2"},
        {"-5", kInterval, "0"},
        {"", kInterval, "0"},
        {"-", kSigned, "-"},
        {"-200", kSigned, "-128"},
        {"5-", kSigned, "5"},
        {"99999999999", kSigned, "127"},
        {"x", kSigned, "0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NormaliseNumericText(c.typed, c.range), c.shown) << c.typed;
}

} // namespace
} // namespace orln7a
