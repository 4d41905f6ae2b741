/*
 * Turns a button's function code into the name shown on the page. Fixed codes in KeyFunctionTable
 * are matched first. Otherwise the code's type decides: AIM is named by its table entry, keyboard
 * codes are built from modifier words and the usage name, macros are named from the slot or driver
 * lists in KeyNameSources, and fire macros from the loaded gun-key slots or the built-in presets.
 * Any other code gets the empty name.
 */
#include "keys/key_function_name.h"

#include "keys/key_function_table.h"
#include "keys/macro_reference.h"
#include "keys/usage_tables.h"

namespace orln7a {

namespace {

std::string MacroName(KeyFunctionCode code, const KeyNameSources& sources) {
    const std::uint16_t reference = code.Parameter();
    // In EEPROM modes the parameter is a slot id. The list name is used first, then the mouse's
    // own name; an id that matches no slot names nothing.
    if (sources.eepromMode) {
        const auto slot = BaseMacroSlotOfId(reference);
        if (!slot)
            return {};
        const auto index = static_cast<std::size_t>(*slot - 1);
        if (index < sources.macroNames.size() && !sources.macroNames[index].empty())
            return sources.macroNames[index];
        // With the default sources deviceSlotName is empty, so the result is the empty text.
        return sources.deviceSlotName ? sources.deviceSlotName(*slot) : std::string();
    }
    // In driver mode the parameter maps to a list position: 0x0120 is position 0 and 0x0920 is
    // position 1.
    const auto position = DriverMacroPosition(reference);
    if (!position || *position >= sources.macroNames.size())
        return {};
    return sources.macroNames[*position];
}

std::string FireMacroName(KeyFunctionCode code, const LanguageLookup& language,
                          const KeyNameSources& sources) {
    if (sources.gunKeyListLoaded) {
        // Several slots may hold the same code; the last of them names it.
        const std::string text = FormatKeyFunctionCode(code);
        std::string name;
        // Slot numbers start at 1 and are appended without a space, so slot 3 gives "Fire Macro3".
        for (std::size_t i = 0; i < sources.gunKeySlots.size(); ++i) {
            if (sources.gunKeySlots[i] == text)
                name = "Fire Macro" + std::to_string(i + 1);
        }
        return name;
    }
    // Codes missing from the presets stay unnamed. Both 0C 06 06 and 0C 06 07 give "Str605".
    for (const auto& preset : BuiltInFireMacroNames) {
        if (preset.code == code)
            return language.Text(preset.nameKey);
    }
    return {};
}

} // namespace

std::string KeyboardCodeName(std::uint8_t modifiers, std::uint8_t usage) {
    std::string name;
    // The words always follow the order Ctrl, Shift, Alt, Win, whatever the bit order. With usage
    // 0 the name ends in "+".
    if (modifiers & kModifierCtrl)
        name += "Ctrl+";
    if (modifiers & kModifierShift)
        name += "Shift+";
    if (modifiers & kModifierAlt)
        name += "Alt+";
    if (modifiers & kModifierWin)
        name += "Win+";
    if (usage != 0)
        name += GetUsageKeyName(usage);
    return name;
}

std::string GetKeyFunctionName(KeyFunctionCode code, const LanguageLookup& language,
                               const KeyNameSources& sources) {
    // Fixed codes come first, so "0600F0" is the rapid-fire key and "020807" is "Desktop"
    // rather than a macro or Win+D. AIM is named by its type whatever its index.
    for (const auto& entry : KeyFunctionTable) {
        // The AIM entry holds index 0. Skipping it here lets every AIM index, 0 included, be named
        // by the AIM case below.
        if (entry.menuTag != kAimMenuTag && entry.code == code)
            return language.Text(entry.nameKey);
    }
    switch (code.Type()) {
    case KeyFunctionType::Aim:
        // The AIM tag is in KeyFunctionTable, so this lookup finds an entry.
        return language.Text(FindKeyFunctionByTag(kAimMenuTag)->nameKey);
    case KeyFunctionType::Keyboard:
        return KeyboardCodeName(code.p1, code.p2);
    case KeyFunctionType::Macro:
    case KeyFunctionType::MacroUntilRelease:
        return MacroName(code, sources);
    case KeyFunctionType::FireMacro:
        return FireMacroName(code, language, sources);
    default:
        return {};
    }
}

std::string GetKeyFunctionName(std::string_view codeText, const LanguageLookup& language,
                               const KeyNameSources& sources) {
    // Text that does not parse gives the empty name, not an error.
    const auto code = ParseKeyFunctionCode(codeText);
    return code ? GetKeyFunctionName(*code, language, sources) : std::string();
}

} // namespace orln7a
