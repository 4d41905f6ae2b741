#include "image/holder_text.h"

#include <gtest/gtest.h>

#include <climits>

namespace orln7a {
namespace {

TEST(HolderText, DecimalNumbers) {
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
    EXPECT_EQ(ClampedNumber("x", 0, 255), std::nullopt);
}

} // namespace
} // namespace orln7a
