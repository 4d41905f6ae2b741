/*
 * Turns a profile file's bytes into JSON for the show command. DescribeImage parses the file and
 * branches on its kind. A driver image goes to DescribeDriverImage, which loads a working copy and
 * reads the driver-mode bytes and the named macro records at fixed offsets. Any other file becomes
 * a parameter image for DescribeParameterImage, which adds the stored macro slots and the fire
 * macro records. Both build a SettingsStore and share DescribeStore, SectionsJson and MacroJson,
 * so both kinds give JSON with the same top-level keys.
 */
#include "app/ctl/ctl_show.h"

#include "app/ctl/ctl_common.h"
#include "common/key_function_code.h"
#include "fire/fire_macro_record.h"
#include "image/driver_image_layout.h"
#include "image/driver_mode.h"
#include "image/image_codec.h"
#include "image/profile_file.h"
#include "image/section_checks.h"
#include "keys/key_function_name.h"
#include "lighting/dpi_values.h"
#include "macros/macro_content.h"
#include "macros/macro_slots.h"
#include "sync/editor_state.h"

#include <charconv>

namespace orln7a::ctl {

namespace {

using nlohmann::json;

// A negative value stands for "not set" and becomes null; 0 and above pass through.
json NumberOrNull(int value) {
    return value < 0 ? json(nullptr) : json(value);
}

// The whole text must be a base-10 int, else the result is null: "12" gives 12, while "12a", "
// 12", empty text and values beyond int range give null.
json NumberText(const std::string& text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        return nullptr;
    return value;
}

// A RadioPair without a value becomes null; otherwise its bool is written.
json OptionalBool(const RadioPair& pair) {
    return pair ? json(*pair) : json(nullptr);
}

// None, and any value outside the three named cases, fall through to "none".
std::string LoopText(MacroLoop loop) {
    switch (loop) {
    case MacroLoop::Times:
        return "times";
    case MacroLoop::Endless:
        return "endless";
    case MacroLoop::None:
        break;
    }
    return "none";
}

// Gives one slot as JSON. lines stays an empty array for an empty macro; otherwise it holds the
// header, then the events. release_mode is 1, 0 or null when no setting is stored. loop is the
// count for Times, and "endless" or "none" otherwise.
json MacroJson(int slot, const MacroName& name, const DecodedMacro& macro) {
    json lines = json::array();
    if (!macro.empty) {
        lines.push_back(macro.lines.header);
        for (const auto& line : macro.lines.events)
            lines.push_back(line);
    }
    json loop = LoopText(macro.loop);
    return {{"slot", slot},
            {"name", MacroNameText(name)},
            {"release_mode", macro.releaseStop ? json(*macro.releaseStop ? 1 : 0) : json(nullptr)},
            {"loop", macro.loop == MacroLoop::Times ? json(macro.loopTimes) : loop},
            {"lines", lines}};
}

// Macro buttons are named as the window names them: from the slot names, or in driver mode
// from the driver macros' names.
json KeysJson(const SettingsStore& store, const KeyNameSources& sources) {
    // keyMode is stored from 0 and shown from 1, so a stored 0 prints 1; a negative value prints
    // null.
    json keys = {{"mode", store.keyMode < 0 ? json(nullptr) : json(store.keyMode + 1)}};
    for (int mode = 1; mode <= 2; ++mode) {
        const auto& texts = mode == 1 ? store.profile1KeyTexts : store.profile2KeyTexts;
        json codes = json::array();
        json names = json::array();
        // Codes and names are filled in one loop, so profileN and namesN always have equal length
        // and matching positions. Names are resolved through sources, so macro buttons take their
        // macro names.
        for (const auto& text : texts) {
            codes.push_back(text);
            names.push_back(GetKeyFunctionName(text, English(), sources));
        }
        keys["profile" + std::to_string(mode)] = codes;
        keys["names" + std::to_string(mode)] = names;
    }
    return keys;
}

// The AIM buttons' DPI index as the editor takes it from the keys.
json AimIndex(const WorkingCopy& copy) {
    // Gives the index when AimIndexOfKeys finds one, null otherwise.
    const auto index = AimIndexOfKeys(copy);
    return index ? json(*index) : json(nullptr);
}

// Flattens a SettingsStore into JSON sections. Values the store counts from 0 are shown from 1:
// the current DPI level, the LED mode, the key mode and the fire count.
json DescribeStore(const SettingsStore& store, const WorkingCopy& copy,
                   const KeyNameSources& sources) {
    json levels = json::array();
    // cpiStep holds the level count minus 2, so cpiStep 3 means 5 levels and a negative value
    // means none; the loop lists at most 7 levels whatever count says.
    const int count = store.cpiStep < 0 ? 0 : store.cpiStep + 2;
    for (int i = 0; i < count && i < 7; ++i) {
        const auto& c = store.cpiColor[static_cast<std::size_t>(i)];
        const int index = store.cpi[static_cast<std::size_t>(i)];
        // An index DpiValueOfIndex does not know gives a null value, while the raw index is still
        // shown.
        const auto value = DpiValueOfIndex(index);
        levels.push_back({{"index", NumberOrNull(index)},
                          {"value", value ? json(*value) : json(nullptr)},
                          {"color", {NumberText(c.r), NumberText(c.g), NumberText(c.b)}}});
    }
    // The current mode is read according to the LED type; for any other type it stays kNoItem and
    // goes through the same below-zero test below.
    int mode = kNoItem;
    if (store.ledType == LedType::MCULED)
        mode = store.mcuLedCurrentMode;
    else if (store.ledType == LedType::RBLED)
        mode = store.rbLedCurrentMode;
    json offered = json::array();
    // Offered modes are the positions of set flags, numbered from 1; the flags {true, false, true}
    // give [1, 3].
    for (std::size_t m = 0; m < store.mcuLedModes.size(); ++m) {
        if (store.mcuLedModes[m])
            offered.push_back(m + 1);
    }
    // The rapid fire count is null when firing is continuous or no count is stored, else fireCount
    // + 1. remember_key_mode is the inverse of keyModeNotSaved, or null when that is unset.
    return {
        {"dpi",
         {{"count", count},
          {"current", NumberOrNull(store.currentCpi < 0 ? -1 : store.currentCpi + 1)},
          {"levels", levels}}},
        {"led",
         {{"type", std::string(LedTypeName(store.ledType))},
          {"mode", NumberOrNull(mode < 0 ? -1 : mode + 1)},
          {"off", OptionalBool(store.ledFlashOff)},
          {"count", NumberText(store.mcuLedNum)},
          {"step", NumberText(store.mcuLedCrtStep)},
          {"full_brightness", OptionalBool(store.mcuLedFullBrightness)},
          {"modes_offered", offered}}},
        {"keys", KeysJson(store, sources)},
        {"aim_index", AimIndex(copy)},
        {"rapid_fire",
         {{"continuous", store.isFireContinue},
          {"count",
           store.isFireContinue || store.fireCount < 0 ? json(nullptr) : json(store.fireCount + 1)},
          {"interval", NumberText(store.fireTime)}}},
        {"sensor_orientation", NumberOrNull(store.sensorOrientation)},
        {"remember_key_mode",
         store.keyModeNotSaved ? json(!*store.keyModeNotSaved) : json(nullptr)},
        {"ids",
         {{"manufacturer", NumberText(store.vendorId)}, {"product", NumberText(store.productId)}}},
    };
}

// One outcome text per checked section of the image.
json SectionsJson(const SectionCheckReport& report) {
    return {{"parameter_a", CheckOutcomeText(report.parameterA)},
            {"parameter_b", CheckOutcomeText(report.parameterB)},
            {"profile", CheckOutcomeText(report.profile)},
            {"fire_key", CheckOutcomeText(report.fireKey)}};
}

// Loads the working copy together with its section check report, reads the store from it and reads
// the macro slots. The slot names go into sources before DescribeStore runs, so macro buttons in
// the key list are named after their slots.
json DescribeParameterImage(const DataBuf& image) {
    SectionCheckReport report;
    const WorkingCopy copy = LoadWorkingCopy(image, &report);
    SettingsStore store;
    ReadImageIntoStore(copy, store);
    const MacroSlots macroSlots = ReadAndRefreshMacro(image);
    const auto slotNames = RefreshMacroName(macroSlots);
    KeyNameSources sources;
    sources.macroNames = slotNames;
    json out = DescribeStore(store, copy, sources);
    out["sections"] = SectionsJson(report);

    json slots = json::array();
    // Slots are numbered from 1 to kBaseMacroSlotCount, and each is decoded from its stored block.
    for (int slot = 1; slot <= kBaseMacroSlotCount; ++slot) {
        const MacroEntry& entry = macroSlots[static_cast<std::size_t>(slot - 1)];
        slots.push_back(MacroJson(slot, entry.name, DecodeMacroContent(entry.block)));
    }
    out["macro_slots"] = slots;

    json records = json::array();
    // When the image yields no fire macro area, fire_records stays an empty array.
    if (const auto area = FireMacroAreaFromImage(image)) {
        const FireMacroRecords split = SplitFireMacroArea(*area);
        for (std::size_t r = 0; r < split.size(); ++r) {
            const auto check = FireMacroCheckByte(split[r]);
            const auto bytes = FireMacroRecordBytes(split[r]);
            // A record is intact only if its check byte could be computed, its length is at least
            // 1, and that check byte equals byte length + 1 of its bytes; a length of 4 compares
            // index 5.
            const bool ok = check && split[r].length >= 1 && *check == bytes[split[r].length + 1];
            records.push_back({{"record", r + 1},
                               {"release_mode", split[r].releaseMode},
                               {"length", split[r].length},
                               {"check_ok", ok}});
        }
    }
    out["fire_records"] = records;
    return out;
}

// A failure from LoadDriverImageIntoWorkingCopy returns at once, before any other part of the
// image is read.
Result<json> DescribeDriverImage(ByteView image) {
    WorkingCopy copy;
    const auto report = LoadDriverImageIntoWorkingCopy(image, copy);
    if (!report)
        return report.error();
    SettingsStore store;
    ReadImageIntoStore(copy, store);
    DriverModeBytes mode{};
    // The driver-mode bytes are copied from their fixed offset, and ReadDriverImageIntoStore runs
    // after ReadImageIntoStore on the same store.
    std::copy_n(image.begin() + driver_layout::kModeBytes, mode.size(), mode.begin());
    ReadDriverImageIntoStore(copy, mode, store);
    json slots = json::array();
    std::vector<std::string> macroNames;
    // Walks fixed-size records from kMacros while a whole record still fits in the image. The
    // first record whose name is not present ends the walk, so no later record is listed; n
    // numbers the slots from 1.
    for (std::size_t at = driver_layout::kMacros, n = 1;
         at + kDriverMacroRecordSize <= image.size(); at += kDriverMacroRecordSize, ++n) {
        DriverMacroRecord record;
        std::copy_n(image.begin() + at, kMacroNameSize, record.name.begin());
        if (!MacroNamePresent(record.name))
            break;
        std::copy_n(image.begin() + at + kMacroNameSize, kDriverMacroContentSize,
                    record.content.begin());
        macroNames.push_back(MacroNameText(record.name));
        slots.push_back(
            MacroJson(static_cast<int>(n), record.name, DecodeMacroContent(record.content)));
    }
    KeyNameSources sources;
    // Key names are resolved against the driver macros' names collected above, with eepromMode
    // turned off.
    sources.eepromMode = false;
    sources.macroNames = macroNames;
    json out = DescribeStore(store, copy, sources);
    out["sections"] = SectionsJson(*report);
    out["macro_slots"] = slots;
    out["fire_records"] = json::array(); // the driver keeps no fire macros
    return out;
}

} // namespace

// Parse errors are returned unchanged; otherwise the file's kind alone chooses between the driver
// and parameter descriptions.
Result<json> DescribeImage(ByteView bytes) {
    const auto file = ParseProfileFile(bytes);
    if (!file)
        return file.error();
    if (file->kind == ProfileKind::DriverImage)
        return DescribeDriverImage(bytes);
    return DescribeParameterImage(ParameterImageFromProfile(*file));
}

} // namespace orln7a::ctl
