/*
 * Gives a button one of the library's macros. AssignLibraryMacro first checks the macro index and
 * the button range, then takes the slot path in EEPROM mode and the driver path otherwise. The
 * slot path lays out the codes of both key modes as 18 entries: key mode 1 fills 0..8 and key mode
 * 2 fills 9..17. It then finds a slot for the macro, applies the left-click rule, and updates the
 * slot arrays, dataBuf and the button code. The driver path places the macro in a copy of the
 * assigned list, so a refusal leaves the state untouched.
 */
#include "sync/macro_assignment.h"

#include "keys/button_assignment.h"
#include "macros/driver_macro_assignment.h"
#include "macros/macro_slots.h"

#include <algorithm>
#include <array>

namespace orln7a {

namespace {

// The copy into the second half assumes KeyModeTexts yields nine texts per key mode.
std::array<std::string, 18> BothKeyModes(const SettingsStore& store) {
    std::array<std::string, 18> codes;
    std::ranges::copy(KeyModeTexts(store, 1), codes.begin());
    std::ranges::copy(KeyModeTexts(store, 2), codes.begin() + 9);
    return codes;
}

Status AssignToSlot(EditorState& state, int keyMode, int button, std::size_t index,
                    std::span<const std::string> shownNames, const LanguageLookup& language) {
    const MacroEntry& macro = state.macroBook.entry(index);
    // The button's own slot counts as free while a slot is chosen for it.
    std::array<std::string, 18> codes = BothKeyModes(state.store);
    // For key mode 2, button 3 the index is 9 + 3 - 1 = 11. Setting "000000" there keeps the
    // button's current macro from holding a slot.
    codes[static_cast<std::size_t>((keyMode == 2 ? 9 : 0) + button - 1)] = "000000";
    const int slot = FindBaseMacroCount(codes, macro.name, state.macroSlots);
    // FindBaseMacroCount returns a 1-based slot. Anything outside 1..kBaseMacroSlotCount means no
    // slot could take the macro, and the refusal is quiet.
    if (slot < 1 || slot > kBaseMacroSlotCount)
        return MakeQuietError("every macro slot of the mouse plays another macro");
    if (Status rule = CheckLeftClickRule(shownNames, button, MacroNameText(macro.name), language);
        !rule)
        return rule;

    const auto k = static_cast<std::size_t>(slot - 1);
    // The cleared device name marks this slot as differing from the mouse, so "Apply" writes it
    // again.
    if (!(state.macroSlots[k] == macro))
        state.deviceSlotNames[k].clear(); // the mouse's copy is not this macro
    state.macroSlots[k] = macro;
    state.slotNameList[k] = MacroNameText(macro.name);
    // dataBuf's macro area is rebuilt from all of the slots, not only the one that changed.
    RefreshBaseMacroBuf(state.macroSlots, state.dataBuf);
    // The code passes whether the macro's first block byte is 1, together with the slot's id from
    // BaseMacroSlotIds.
    return AssignButtonCode(state.store, state.copy, keyMode, button,
                            MacroKeyFunctionCode(macro.block[0] == 1, BaseMacroSlotIds[k]));
}

Status AssignToDriver(EditorState& state, int keyMode, int button, std::size_t index,
                      std::span<const std::string> shownNames, const LanguageLookup& language) {
    const DriverMacroRecord& macro = state.macroBook.record(index);
    if (Status rule = CheckLeftClickRule(shownNames, button, MacroNameText(macro.name), language);
        !rule)
        return rule;
    // The macro is placed in a copy of the list, so a failure in placing it or in assigning the
    // button leaves the list as it was.
    DriverMacroLibrary assigned = state.assignedDriverMacros;
    auto placed = AssignDriverMacro(assigned, macro);
    if (!placed)
        return placed.error();
    if (Status s = AssignButtonCode(state.store, state.copy, keyMode, button, placed->code); !s)
        return s;
    // The new list is committed only after the button has taken the macro's code.
    state.assignedDriverMacros = std::move(assigned);
    return Ok();
}

} // namespace

Status AssignLibraryMacro(EditorState& state, int keyMode, int button, std::size_t index,
                          std::span<const std::string> shownNames, const LanguageLookup& language) {
    if (index >= state.macroBook.Count() || button < 1 || button > kButtonsPerKeyMode)
        return MakeQuietError("no such macro or button");
    return state.eepromMode() ? AssignToSlot(state, keyMode, button, index, shownNames, language)
                              : AssignToDriver(state, keyMode, button, index, shownNames, language);
}

} // namespace orln7a
