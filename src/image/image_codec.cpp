/*
 * Converts between the working copy's byte sections and the SettingsStore holders. Read functions
 * turn bytes into combo indexes, flags and text, and Write functions turn them back, leaving a
 * byte as read whenever its holder has no selection or unusable text. ReadImageIntoStore and
 * BuildImageFromStore run the parameter A, parameter B, profile key, fire macro and rapid-fire
 * groups in turn. The profile helpers locate each key mode's three-byte button codes, and
 * ForEachProfileKey rewrites only the codes a rule changes. Parameter A must be read before
 * parameter B, whose LED state and key mode decoding depend on values it stores.
 */
#include "image/image_codec.h"

#include "image/image_bits.h"

#include <algorithm>
#include <span>
#include <string>

namespace orln7a {

using namespace image_bits;

namespace {

// Colours are stored as consecutive r, g, b bytes, so colour i starts at byte 3 * i; `bytes` must
// hold 3 * colors.size() bytes.
void ReadColors(std::span<const std::uint8_t> bytes, std::span<ColorTexts> colors) {
    for (std::size_t i = 0; i < colors.size(); ++i) {
        colors[i].r = std::to_string(bytes[3 * i]);
        colors[i].g = std::to_string(bytes[3 * i + 1]);
        colors[i].b = std::to_string(bytes[3 * i + 2]);
    }
}

void WriteColors(std::span<const ColorTexts> colors, std::span<std::uint8_t> bytes) {
    for (std::size_t i = 0; i < colors.size(); ++i) {
        WriteByteText(colors[i].r, bytes[3 * i]);
        WriteByteText(colors[i].g, bytes[3 * i + 1]);
        WriteByteText(colors[i].b, bytes[3 * i + 2]);
    }
}

// Key mode 1 selects the second profile block and any other value the first; button 2, for
// example, starts 2 * kKeySize bytes into its block.
std::size_t KeyOffset(int keyMode, std::size_t button) {
    const std::size_t base = keyMode == 1 ? profile::kProfile2Keys : profile::kProfile1Keys;
    return base + profile::kKeySize * button;
}

// Visits every button of both key modes and writes a code back only when `change` returns true, so
// codes the rule leaves alone keep their exact bytes.
template <typename Change> void ForEachProfileKey(WorkingCopy& copy, Change change) {
    for (int keyMode = 0; keyMode < 2; ++keyMode) {
        for (std::size_t button = 0; button < profile::kKeysPerMode; ++button) {
            KeyFunctionCode code = ProfileKey(copy, keyMode, button);
            if (change(code))
                SetProfileKey(copy, keyMode, button, code);
        }
    }
}

} // namespace

void ReadDpiLevels(const WorkingCopy& copy, SettingsStore& store) {
    const auto& a = copy.parameterA;
    const int levels = a[param_a::kDpiLevelCount];
    // The image stores the level count itself (2 to 7), while the combo lists counts from 2: 4
    // levels gives item 2, and any other count gives no selection.
    store.cpiStep = InRange(levels, 2, 7) ? levels - 2 : kNoItem;
    for (std::size_t level = 0; level < param_a::kDpiLevels; ++level) {
        const int index = a[param_a::kDpiLevelValue + level];
        // An index past the DPI value list shows as no selection instead of a wrong value.
        store.cpi[level] = index < kDpiValueCount ? index : kNoItem;
    }
}

void WriteDpiLevels(const SettingsStore& store, WorkingCopy& copy) {
    auto& a = copy.parameterA;
    // kNoItem or an out-of-range step leaves the stored count untouched; item 2 writes 4.
    if (InRange(store.cpiStep, 0, 5))
        a[param_a::kDpiLevelCount] = static_cast<std::uint8_t>(store.cpiStep + 2);
    for (std::size_t level = 0; level < param_a::kDpiLevels; ++level) {
        if (InRange(store.cpi[level], 0, kDpiValueCount - 1))
            a[param_a::kDpiLevelValue + level] = static_cast<std::uint8_t>(store.cpi[level]);
    }
}

void ReadKeyTexts(const WorkingCopy& copy, SettingsStore& store) {
    for (std::size_t button = 0; button < profile::kKeysPerMode; ++button) {
        store.profile1KeyTexts[button] = FormatKeyFunctionCode(ProfileKey(copy, 0, button));
        store.profile2KeyTexts[button] = FormatKeyFunctionCode(ProfileKey(copy, 1, button));
    }
}

void WriteKeyTexts(const SettingsStore& store, WorkingCopy& copy) {
    for (std::size_t button = 0; button < profile::kKeysPerMode; ++button) {
        if (const auto code = ParseKeyFunctionCode(store.profile1KeyTexts[button]))
            SetProfileKey(copy, 0, button, *code);
        if (const auto code = ParseKeyFunctionCode(store.profile2KeyTexts[button]))
            SetProfileKey(copy, 1, button, *code);
    }
}

void ReadRapidFire(const WorkingCopy& copy, SettingsStore& store) {
    const std::uint8_t fireCount = copy.fireKey[fire_key::kFireCount];
    // The raw count byte goes to fireCount even when it marks continuous fire; only the flag tells
    // the two apart.
    store.isFireContinue = fireCount == fire_key::kContinuous;
    store.fireCount = fireCount;
    store.fireTime = std::to_string(copy.fireKey[fire_key::kFireTime]);
}

void WriteRapidFire(const SettingsStore& store, WorkingCopy& copy) {
    // Continuous fire overrides the count holder; otherwise kNoItem leaves the byte as read.
    if (store.isFireContinue)
        copy.fireKey[fire_key::kFireCount] = fire_key::kContinuous;
    else if (InRange(store.fireCount, 0, 255))
        copy.fireKey[fire_key::kFireCount] = static_cast<std::uint8_t>(store.fireCount);
    WriteByteText(store.fireTime, copy.fireKey[fire_key::kFireTime]);
}

namespace {

void ReadParameterA(const WorkingCopy& copy, SettingsStore& store) {
    const auto& a = copy.parameterA;
    const std::uint8_t switchBits = a[param_a::kSwitchBits];
    ReadBit(switchBits, kB4CpiBit, store.b4CpiSwitch);
    ReadBit(switchBits, kFireFnBit, store.fireFn);
    ReadBit(switchBits, kLCpiBit, store.lCpiSwitch);
    ReadBit(switchBits, kNoSaveBit, store.keyModeNotSaved);
    store.sensorOrientation = SensorOrientationItem(
        static_cast<std::uint8_t>((switchBits & kSensorMask) >> kSensorShift));

    const std::uint8_t pressBits = a[param_a::kPressBits];
    store.midPress = (pressBits & kMidPressBit) != 0;
    store.cpiPress = (pressBits & kCpiPressBit) != 0;
    store.gunPress = (pressBits & kGunPressBit) != 0;
    store.smooth = (pressBits & kSmoothBit) != 0;
    // The LED type spans both bytes, so it is decoded from switchBits and pressBits together.
    store.ledType = DecodeLedType(switchBits, pressBits);

    const std::uint8_t ledCount = a[param_a::kLedCountBits];
    store.mcuLedFullBrightness = (ledCount & kFullBrightnessBit) != 0;
    // The high nibble holds kLedCountBase minus the LED count; a nibble above kLedCountBase -
    // kFewestLeds leaves edt_MCULEDNum as it was.
    const int nibble = ledCount >> 4;
    if (nibble <= kLedCountBase - kFewestLeds)
        store.mcuLedNum = std::to_string(kLedCountBase - nibble);

    const std::uint8_t modeMask = a[param_a::kMcuLedModeMask];
    for (std::size_t k = 0; k < store.mcuLedModes.size(); ++k)
        store.mcuLedModes[k] = (modeMask & (1u << (k + 1))) != 0;

    ReadDpiLevels(copy, store);
    ReadColors(std::span(a).subspan(param_a::kDpiLevelColor, 3 * param_a::kDpiLevels),
               store.cpiColor);
}

void ReadParameterB(const WorkingCopy& copy, SettingsStore& store) {
    const auto& b = copy.parameterB;
    const int level = b[param_b::kCurrentDpiLevel];
    // A level byte at or past the number of DPI level slots shows as no selection.
    store.currentCpi = level < static_cast<int>(param_a::kDpiLevels) ? level : kNoItem;

    const std::uint8_t ledState = b[param_b::kLedState];
    // The state byte is decoded by the LED type ReadParameterA just stored; for the other two
    // types only the flash bit is read.
    if (store.ledType == LedType::MCULED) {
        store.mcuLedCurrentMode = ModeIndex(ledState);
        store.mcuLedCrtStep = std::to_string(ledState >> kStepShift);
    } else if (store.ledType == LedType::RBLED) {
        store.rbLedCurrentMode = ModeIndex(ledState);
    }
    ReadBit(ledState, kFlashOffBit, store.ledFlashOff);

    // A mouse that does not remember its key mode is in key mode 1 whatever the byte says.
    store.keyMode =
        (b[param_b::kKeyModeBits] & kKeyMode2Bit) != 0 && !store.keyModeNotSaved.value_or(false)
            ? 1
            : 0;
    store.vendorId = std::to_string(b[param_b::kManufacturerId]);
    store.productId = std::to_string(b[param_b::kProductId]);
}

void WriteParameterA(const SettingsStore& store, WorkingCopy& copy) {
    auto& a = copy.parameterA;
    std::uint8_t switchBits = a[param_a::kSwitchBits];
    std::uint8_t pressBits = a[param_a::kPressBits];
    // Decoded before anything changes, so that an untouched type keeps its exact bits.
    const LedType readType = DecodeLedType(switchBits, pressBits);

    WriteBit(store.b4CpiSwitch, kB4CpiBit, switchBits);
    WriteBit(store.fireFn, kFireFnBit, switchBits);
    WriteBit(store.lCpiSwitch, kLCpiBit, switchBits);
    WriteBit(store.keyModeNotSaved, kNoSaveBit, switchBits);
    // Item i writes kSensorOrientationCodes[i] into the sensor bits; kNoItem keeps the orientation
    // bits as read.
    if (InRange(store.sensorOrientation, 0, static_cast<int>(kSensorOrientationCodes.size()) - 1)) {
        const std::uint8_t code =
            kSensorOrientationCodes[static_cast<std::size_t>(store.sensorOrientation)];
        switchBits =
            static_cast<std::uint8_t>((switchBits & ~kSensorMask) | (code << kSensorShift));
    }
    SetBit(pressBits, kMidPressBit, store.midPress);
    SetBit(pressBits, kCpiPressBit, store.cpiPress);
    SetBit(pressBits, kGunPressBit, store.gunPress);
    SetBit(pressBits, kSmoothBit, store.smooth);
    if (store.ledType != readType)
        EncodeLedType(store.ledType, switchBits, pressBits);
    a[param_a::kSwitchBits] = switchBits;
    a[param_a::kPressBits] = pressBits;

    std::uint8_t ledCount = a[param_a::kLedCountBits];
    WriteBit(store.mcuLedFullBrightness, kFullBrightnessBit, ledCount);
    // A count from kFewestLeds to kMostLeds replaces the high nibble with kLedCountBase minus the
    // count and keeps the low nibble; other text keeps the nibble.
    if (const auto leds = ParseHolderNumber(store.mcuLedNum);
        leds && InRange(*leds, kFewestLeds, kMostLeds))
        ledCount = static_cast<std::uint8_t>((ledCount & 0x0F) | ((kLedCountBase - *leds) << 4));
    a[param_a::kLedCountBits] = ledCount;

    if (store.ledType == LedType::MCULED) {
        // Bit 0 of the mask is set and bits 1 to 7 follow the mode check boxes; for other LED
        // types the mask byte keeps what was read.
        std::uint8_t modeMask = 0x01;
        for (std::size_t k = 0; k < store.mcuLedModes.size(); ++k)
            SetBit(modeMask, static_cast<std::uint8_t>(1u << (k + 1)), store.mcuLedModes[k]);
        a[param_a::kMcuLedModeMask] = modeMask;
    }

    WriteDpiLevels(store, copy);
    WriteColors(store.cpiColor,
                std::span(a).subspan(param_a::kDpiLevelColor, 3 * param_a::kDpiLevels));
}

void WriteParameterB(const SettingsStore& store, WorkingCopy& copy) {
    auto& b = copy.parameterB;
    // Only a level within the DPI level slots is written; kNoItem keeps the pair as read.
    if (InRange(store.currentCpi, 0, static_cast<int>(param_a::kDpiLevels) - 1))
        WriteWithComplement(b, param_b::kCurrentDpiLevel,
                            static_cast<std::uint8_t>(store.currentCpi));

    const std::uint8_t readState = b[param_b::kLedState];
    // The state is rebuilt from zero: MCULED packs its mode number with a step above kStepShift,
    // RBLED only its mode, and the other types carry nothing but the flash bit.
    std::uint8_t ledState = 0;
    if (store.ledType == LedType::MCULED) {
        // Step text that is no number keeps the step read from the byte; "9" clamps to 7.
        const auto step = ClampedNumber(store.mcuLedCrtStep, 0, 7);
        ledState =
            static_cast<std::uint8_t>(ModeNumber(store.mcuLedCurrentMode) |
                                      ((step ? *step : readState >> kStepShift) << kStepShift));
    } else if (store.ledType == LedType::RBLED) {
        ledState = ModeNumber(store.rbLedCurrentMode);
    }
    // An empty RadioPair keeps the flash bit that was read.
    SetBit(ledState, kFlashOffBit,
           store.ledFlashOff ? *store.ledFlashOff : (readState & kFlashOffBit) != 0);
    WriteWithComplement(b, param_b::kLedState, ledState);

    // A mouse that does not remember its key mode starts in key mode 1, whichever mode the
    // buttons page shows.
    if (store.keyModeNotSaved.value_or(false))
        WriteWithComplement(b, param_b::kKeyModeBits, 0);
    else if (InRange(store.keyMode, 0, 1))
        WriteWithComplement(b, param_b::kKeyModeBits, store.keyMode == 1 ? kKeyMode2Bit : 0);

    // NormaliseIdentifierText always returns digits no greater than 255, so the dereference and
    // byte cast hold: "300" or "" writes 255.
    b[param_b::kManufacturerId] =
        static_cast<std::uint8_t>(*ParseHolderNumber(NormaliseIdentifierText(store.vendorId)));
    b[param_b::kProductId] =
        static_cast<std::uint8_t>(*ParseHolderNumber(NormaliseIdentifierText(store.productId)));
}

} // namespace

KeyFunctionCode ProfileKey(const WorkingCopy& copy, int keyMode, std::size_t button) {
    // An out-of-range button reads as a default code instead of indexing past this mode's keys.
    if (button >= profile::kKeysPerMode)
        return {};
    const std::size_t at = KeyOffset(keyMode, button);
    return {copy.profile[at], copy.profile[at + 1], copy.profile[at + 2]};
}

void SetProfileKey(WorkingCopy& copy, int keyMode, std::size_t button, KeyFunctionCode code) {
    // An out-of-range button writes nothing.
    if (button >= profile::kKeysPerMode)
        return;
    const auto bytes = code.ToBytes();
    std::copy(bytes.begin(), bytes.end(), copy.profile.begin() + KeyOffset(keyMode, button));
}

void ApplyAimIndex(WorkingCopy& copy, std::uint8_t aimIndex) {
    // Every Aim-type code of both modes is replaced, whatever index it carried.
    ForEachProfileKey(copy, [aimIndex](KeyFunctionCode& code) {
        if (code.Type() != KeyFunctionType::Aim)
            return false;
        code = AimKeyFunctionCode(aimIndex);
        return true;
    });
}

void ApplyDriverFireKeyTypes(WorkingCopy& copy, bool continuous) {
    ForEachProfileKey(copy, [continuous](KeyFunctionCode& code) {
        // Only macro codes that refer to kRapidFireReference are converted; each becomes the
        // continuous or non-continuous driver code.
        if (!code.IsMacro() || code.Parameter() != kRapidFireReference)
            return false;
        code = DriverRapidFireCode(continuous);
        return true;
    });
}

void RestoreDriverFireKeys(WorkingCopy& copy) {
    ForEachProfileKey(copy, [](KeyFunctionCode& code) {
        // Codes that DriverCodeAsRead leaves equal are not rewritten.
        const KeyFunctionCode read = DriverCodeAsRead(code);
        if (read == code)
            return false;
        code = read;
        return true;
    });
}

void ReadImageIntoStore(const WorkingCopy& copy, SettingsStore& store) {
    // Parameter A goes first: ReadParameterB decodes the LED state and key mode with the ledType
    // and keyModeNotSaved it sets.
    ReadParameterA(copy, store);
    ReadParameterB(copy, store);

    ReadKeyTexts(copy, store);
    for (std::size_t i = 0; i < fire_tables::kFireMacros; ++i)
        store.yOffset[i] = std::to_string(static_cast<std::int8_t>(copy.yOffsetTable[2 * i]));
    ReadColors(copy.fireMacroColorTable, store.fireMacroColor);
    ReadRapidFire(copy, store);
}

void BuildImageFromStore(const SettingsStore& store, WorkingCopy& copy) {
    WriteParameterA(store, copy);
    WriteParameterB(store, copy);

    WriteKeyTexts(store, copy);
    for (std::size_t i = 0; i < fire_tables::kFireMacros; ++i) {
        // Text is clamped to a signed byte and written as its two's-complement bits: "-10" writes
        // 0xF6 and "-300" writes 0x80; text that is no number keeps the entry.
        if (const auto offset = ClampedNumber(store.yOffset[i], -128, 127))
            WriteWithComplement(copy.yOffsetTable, 2 * i,
                                static_cast<std::uint8_t>(*offset & 0xFF));
    }
    WriteColors(store.fireMacroColor, copy.fireMacroColorTable);
    WriteRapidFire(store, copy);
}

} // namespace orln7a
