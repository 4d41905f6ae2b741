#pragma once

// A button's function as the mouse stores it: three bytes (type, p1, p2). Inside the editor a
// code travels as six upper-case hex digits, "010100" for a left click, and every editor
// compares those texts, so only the formatter here ever produces them.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orln7a {

// The type byte of a code; the firmware knows no others.
enum class KeyFunctionType : std::uint8_t {
    Off = 0x00,
    MouseButton = 0x01, // p1 = one mouse-button bit
    Keyboard = 0x02,    // p1 = modifier bits, p2 = keyboard usage
    Consumer = 0x03,    // p1:p2 = consumer usage
    DpiLoop = 0x05,
    Macro = 0x06, // p1:p2 = macro reference; plays to its end
    DpiUp = 0x07,
    DpiDown = 0x08,
    LedSwitch = 0x09,
    Aim = 0x0A,        // p1 = index into the DPI value list
    FireRecord = 0x0B, // only in the fire macro key table
    FireMacro = 0x0C,  // p1 = first, p2 = last fire macro record
    GunKey = 0x0D,
    MacroUntilRelease = 0x0E, // as Macro, but stops when the button is released
    KeyModeSwitch = 0x0F,
    LedModeSwitch = 0x10,
};

// Modifier bits of a keyboard code, the low nibble of a HID keyboard modifier byte.
inline constexpr std::uint8_t kModifierCtrl = 0x01;
inline constexpr std::uint8_t kModifierShift = 0x02;
inline constexpr std::uint8_t kModifierAlt = 0x04;
inline constexpr std::uint8_t kModifierWin = 0x08;

struct KeyFunctionCode {
    std::uint8_t type = 0;
    std::uint8_t p1 = 0;
    std::uint8_t p2 = 0;

    constexpr KeyFunctionCode() = default;
    // The three bytes as the mouse holds them, whatever the type byte.
    constexpr KeyFunctionCode(std::uint8_t typeByte, std::uint8_t first, std::uint8_t second)
        : type(typeByte), p1(first), p2(second) {}
    constexpr KeyFunctionCode(KeyFunctionType kind, std::uint8_t first, std::uint8_t second)
        : type(static_cast<std::uint8_t>(kind)), p1(first), p2(second) {}

    constexpr KeyFunctionType Type() const { return static_cast<KeyFunctionType>(type); }
    // Macro references and consumer usages: p1 is the high byte.
    constexpr std::uint16_t Parameter() const { return static_cast<std::uint16_t>(p1 << 8 | p2); }
    // Either kind of macro code (06 or 0E), the rapid-fire key included.
    constexpr bool IsMacro() const {
        return Type() == KeyFunctionType::Macro || Type() == KeyFunctionType::MacroUntilRelease;
    }
    // The bytes in the order the image stores them.
    constexpr std::array<std::uint8_t, 3> ToBytes() const { return {type, p1, p2}; }

    friend constexpr bool operator==(const KeyFunctionCode&, const KeyFunctionCode&) = default;
};

constexpr KeyFunctionCode MakeKeyFunctionCode(KeyFunctionType type, std::uint16_t parameter) {
    return {type, static_cast<std::uint8_t>(parameter >> 8),
            static_cast<std::uint8_t>(parameter & 0xFF)};
}

// "0600F0" and friends: two upper-case hex digits per byte, in byte order.
std::string FormatKeyFunctionCode(KeyFunctionCode code);
// Exactly six hex digits (either case), read two at a time; anything else is no code at all.
std::optional<KeyFunctionCode> ParseKeyFunctionCode(std::string_view text);

// The code of a macro button: type 06 plays the macro to its end, 0E stops it on release.
constexpr KeyFunctionCode MacroKeyFunctionCode(bool stopOnRelease, std::uint16_t reference) {
    return MakeKeyFunctionCode(
        stopOnRelease ? KeyFunctionType::MacroUntilRelease : KeyFunctionType::Macro, reference);
}

// The rapid-fire key is the macro code with this reference: "0600F0".
inline constexpr std::uint16_t kRapidFireReference = 0x00F0;
inline constexpr KeyFunctionCode kRapidFireCode = MacroKeyFunctionCode(false, kRapidFireReference);

// The AIM code for an index into the DPI value list: "0A" + index + "00".
constexpr KeyFunctionCode AimKeyFunctionCode(std::uint8_t dpiIndex) {
    return {KeyFunctionType::Aim, dpiIndex, 0};
}

// The rapid-fire key as the driver stores it: "0E00F0" for continuous fire, else "0600F0".
constexpr KeyFunctionCode DriverRapidFireCode(bool continuous) {
    return MacroKeyFunctionCode(continuous, kRapidFireReference);
}

// The editor reads every rapid-fire key back from the driver as "0600F0", so that it is named
// and compared as the one rapid-fire code.
constexpr KeyFunctionCode DriverCodeAsRead(KeyFunctionCode stored) {
    return stored == DriverRapidFireCode(true) ? kRapidFireCode : stored;
}

} // namespace orln7a
