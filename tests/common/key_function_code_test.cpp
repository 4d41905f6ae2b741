#include "common/key_function_code.h"

#include <gtest/gtest.h>

#include <string>

namespace orln7a {
namespace {

TEST(KeyFunctionCode, TextFormRoundTrip) {
    const struct {
        KeyFunctionCode code;
        std::string_view text;
    } cases[] = {
        {{0x00, 0x00, 0x00}, "000000"}, {{0x01, 0x01, 0x00}, "010100"},
        {{0x06, 0x00, 0xF0}, "0600F0"}, {{0x03, 0x01, 0x8A}, "03018A"},
        {{0x0E, 0x07, 0x21}, "0E0721"}, {{0xFF, 0xAB, 0x0C}, "FFAB0C"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatKeyFunctionCode(c.code), c.text);
        EXPECT_EQ(ParseKeyFunctionCode(c.text), c.code) << c.text;
    }
    // Every digit value in every position.
    for (int v = 0; v < 256; ++v) {
        const KeyFunctionCode code{static_cast<std::uint8_t>(v),
                                   static_cast<std::uint8_t>(v ^ 0x5A),
                                   static_cast<std::uint8_t>(255 - v)};
        const std::string text = FormatKeyFunctionCode(code);
        ASSERT_EQ(text.size(), 6u);
        EXPECT_EQ(text.find_first_not_of("0123456789ABCDEF"), std::string::npos) << text;
        EXPECT_EQ(ParseKeyFunctionCode(text), code) << text;
    }
    EXPECT_EQ(MakeKeyFunctionCode(KeyFunctionType::Consumer, 0x0223).Parameter(), 0x0223);
}

TEST(KeyFunctionCode, ParsingTakesOnlySixHexDigits) {
    EXPECT_EQ(ParseKeyFunctionCode("03018a"), (KeyFunctionCode{0x03, 0x01, 0x8A}));
    const std::string_view bad[] = {
        "",
        "0",
        "01010",
        "0101000",
        "01010G",
        "0x0101",
        " 10100",
        "010100 ",
        "01 100",
        "+10100",
        "-10100",
        "0G0100",
        "\xEF\xBC\x90\xEF\xBC\x90",
        "\xFF\xFF\xFF\xFF\xFF\xFF",
        std::string_view("01\0"
                         "100",
                         6),
    };
    for (const auto text : bad)
        EXPECT_FALSE(ParseKeyFunctionCode(text).has_value()) << text;
}

TEST(KeyFunctionCode, MacroCodes) {
    EXPECT_EQ(FormatKeyFunctionCode(MacroKeyFunctionCode(false, 0x0321)), "060321");
    EXPECT_EQ(FormatKeyFunctionCode(MacroKeyFunctionCode(true, 0x0920)), "0E0920");
}

TEST(KeyFunctionCode, DriverRapidFireKeyReadsAsType06) {
    const struct {
        std::string_view stored, read;
    } cases[] = {
        {"0E00F0", "0600F0"}, {"0600F0", "0600F0"}, {"0E0121", "0E0121"}, {"0E00F1", "0E00F1"}};
    for (const auto& c : cases)
        EXPECT_EQ(FormatKeyFunctionCode(DriverCodeAsRead(*ParseKeyFunctionCode(c.stored))), c.read);
}

} // namespace
} // namespace orln7a
