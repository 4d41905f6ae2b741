/*
 * Builds and refreshes the editor state. MakeEditorState fills in the OEM settings, the data
 * folder, the macro book and the accepted identifiers, then hands over to InitNoDevice.
 * InitNoDevice puts default image 0 into dataBuf and runs LoadImageIntoEditors on it.
 * LoadImageIntoEditors decodes the working copy first, because the store and the AIM index are
 * both read from that copy. MacroButtonNames takes its names from the slots or from the driver's
 * assigned macros, depending on eepromMode.
 */
#include "sync/editor_state.h"

#include "common/key_function_code.h"
#include "image/default_images.h"
#include "image/image_codec.h"

namespace orln7a {

std::optional<std::uint8_t> AimIndexOfKeys(const WorkingCopy& copy) {
    // Every AIM button found overrides the one before, so the last of them wins.
    std::optional<std::uint8_t> index;
    // Mode 0 is scanned before mode 1, each from button 0 upward, so an AIM button in mode 1
    // outranks any in mode 0.
    for (int mode = 0; mode < 2; ++mode) {
        for (std::size_t button = 0; button < profile::kKeysPerMode; ++button) {
            const KeyFunctionCode code = ProfileKey(copy, mode, button);
            if (code.Type() == KeyFunctionType::Aim)
                index = code.p1;
        }
    }
    return index;
}

void LoadImageIntoEditors(EditorState& state, const DataBuf& image, bool withMemory) {
    state.copy = LoadWorkingCopy(image, &state.lastChecks);
    if (withMemory) {
        state.macroSlots = ReadAndRefreshMacro(image);
        state.deviceSlotNames = RefreshMacroName(state.macroSlots);
        // The assigned slot names start out equal to what was read, so no slot is marked for
        // rewriting straight after a load.
        state.slotNameList = state.deviceSlotNames;
        // When the image yields no fire area, the previous fireArea and fireRecords are kept as
        // they were.
        if (const auto area = FireMacroAreaFromImage(image)) {
            state.fireArea = *area;
            state.fireRecords = SplitFireMacroArea(state.fireArea);
        }
    }
    ReadImageIntoStore(state.copy, state.store);
    state.aimIndex = AimIndexOfKeys(state.copy);
}

std::vector<std::string> MacroButtonNames(const EditorState& state) {
    if (state.eepromMode())
        return {state.slotNameList.begin(), state.slotNameList.end()};
    std::vector<std::string> names;
    for (const DriverMacroRecord& macro : state.assignedDriverMacros)
        names.push_back(MacroNameText(macro.name));
    return names;
}

void TakeGunKeyList(EditorState& state, std::string_view programFolder) {
    auto list = LoadGunKeyList(programFolder);
    // A failed load leaves an empty GunKeyList.
    state.gunKeys = list ? *list : GunKeyList{};
}

void InitNoDevice(EditorState& state) {
    // If default image 0 cannot be had, dataBuf keeps its old contents; in a fresh state that is
    // the zero-initialised buffer.
    if (const auto image = DefaultImage(0))
        state.dataBuf = *image;
    state.deviceReady = false;
    LoadImageIntoEditors(state, state.dataBuf, true);
}

EditorState MakeEditorState(const LoadedOemSettings& oem, std::string dataFolder) {
    EditorState state;
    state.oem = oem;
    state.dataFolder = std::move(dataFolder);
    state.macroBook = MacroBook(oem.eepromMode);
    const auto image = DefaultImage(0);
    // Without a default image, the identifiers are derived from an empty view plus the OEM
    // revision ids.
    state.accepted = AcceptedIdentifiersFrom(image ? ByteView(*image) : ByteView(),
                                             oem.settings.revManuId, oem.settings.revProId);
    InitNoDevice(state);
    return state;
}

} // namespace orln7a
