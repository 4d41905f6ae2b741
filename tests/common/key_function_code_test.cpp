/*
 * Tests the three-byte key function code. The code formats as six upper-case hex digits and parses
 * back strictly from six hex digits of either case. The tests also cover the builders for macro,
 * rapid-fire, aim, keyboard and consumer codes, and the conversion showing how the driver reads a
 * stored code. Round trips run over listed samples and a sweep of 256 codes. Rejected inputs cover
 * wrong lengths, non-hex characters, prefixes, signs, spaces and an embedded null.
 */
#include "common/key_function_code.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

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
        // v, v ^ 0x5A and 255 - v each take all values from 0 to 255 over the loop, so every hex
        // digit appears in all six positions.
        const KeyFunctionCode code{static_cast<std::uint8_t>(v),
                                   static_cast<std::uint8_t>(v ^ 0x5A),
                                   static_cast<std::uint8_t>(255 - v)};
        const std::string text = FormatKeyFunctionCode(code);
        // The width is fixed, so a byte below 0x10 keeps its leading zero, as 0x0E gives 0E.
        ASSERT_EQ(text.size(), 6u);
        EXPECT_EQ(text.find_first_not_of("0123456789ABCDEF"), std::string::npos) << text;
        EXPECT_EQ(ParseKeyFunctionCode(text), code) << text;
    }
    // Parameter is the last two bytes read high first, as 0x0194 formats as 030194 further down.
    EXPECT_EQ(MakeKeyFunctionCode(KeyFunctionType::Consumer, 0x0223).Parameter(), 0x0223);
}

TEST(KeyFunctionCode, ParsingTakesOnlySixHexDigits) {
    // Lower-case digits parse, while formatting always writes upper case.
    EXPECT_EQ(ParseKeyFunctionCode("03018a"), (KeyFunctionCode{0x03, 0x01, 0x8A}));
    // Each entry fails for one reason: a length other than six, a non-hex character, a prefix, a
    // sign or a space, non-ASCII bytes, or a null byte inside six bytes.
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

TEST(KeyFunctionCode, TextsOfEitherCase) {
    EXPECT_EQ(FormatKeyFunctionCode({0x01, 0xAB, 0x0F}), "01AB0F");
    // An empty optional marks a text that must not parse, so one comparison checks both outcomes.
    const std::pair<const char*, std::optional<KeyFunctionCode>> cases[] = {
        {"0600F0", KeyFunctionCode{0x06, 0x00, 0xF0}},
        {"0a0b0c", KeyFunctionCode{0x0A, 0x0B, 0x0C}},
        {"FFFFFF", KeyFunctionCode{0xFF, 0xFF, 0xFF}},
        {"", {}},
        {"0600F", {}},
        {"0600F00", {}},
        {"06 0F0", {}},
        {"0G0000", {}},
    };
    for (const auto& [text, code] : cases)
        EXPECT_EQ(ParseKeyFunctionCode(text), code) << text;
}

TEST(KeyFunctionCode, BuiltCodes) {
    // With false, MacroKeyFunctionCode and DriverRapidFireCode give type byte 06, and with true
    // they give 0E; both forms count as macros, and kRapidFireCode equals the false rapid-fire
    // form.
    const struct {
        KeyFunctionCode code;
        std::string_view text;
        bool macro;
    } cases[] = {
        {MacroKeyFunctionCode(false, 0x0321), "060321", true},
        {MacroKeyFunctionCode(true, 0x0920), "0E0920", true},
        {kRapidFireCode, "0600F0", true},
        {DriverRapidFireCode(false), "0600F0", true},
        {DriverRapidFireCode(true), "0E00F0", true},
        {AimKeyFunctionCode(0), "0A0000", false},
        {AimKeyFunctionCode(11), "0A0B00", false},
        {{KeyFunctionType::Keyboard, kModifierCtrl | kModifierShift, 0x04}, "020304", false},
        {{KeyFunctionType::FireMacro, 6, 7}, "0C0607", false},
        {{KeyFunctionType::FireRecord, 0x05, 0x01}, "0B0501", false},
        {MakeKeyFunctionCode(KeyFunctionType::Consumer, 0x0194), "030194", false},
    };
    // AimKeyFunctionCode puts its argument in the middle byte (11 gives 0A0B00), and Ctrl with
    // Shift combine to the middle byte 03.
    for (const auto& c : cases) {
        EXPECT_EQ(FormatKeyFunctionCode(c.code), c.text);
        EXPECT_EQ(c.code.IsMacro(), c.macro) << c.text;
    }
    EXPECT_EQ(AimKeyFunctionCode(7).Type(), KeyFunctionType::Aim);
    // The parameter is the last two bytes of 0600F0, that is 0x00F0.
    EXPECT_EQ(kRapidFireCode.Parameter(), kRapidFireReference);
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
