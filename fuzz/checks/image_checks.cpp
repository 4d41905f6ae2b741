#include "checks/image_checks.h"

#include "common/key_function_code.h"
#include "image/driver_mode.h"
#include "image/image_codec.h"
#include "image/profile_file.h"
#include "image/section_checks.h"

#include <string>
#include <string_view>

namespace orln7a {

namespace {

bool AllChecksPass(const WorkingCopy& copy) {
    return SectionCheckPasses(copy.parameterA) && SectionCheckPasses(copy.profile) &&
           SectionCheckPasses(copy.fireKey);
}

} // namespace

// Three checks feed arbitrary bytes through the image codecs: as a parameter image, as a driver
// image, and as a profile file or edit text. Each returns false when a round trip or a promised
// result fails, and otherwise only needs to finish. Results cast to void are run only to catch
// crashes.
bool ExerciseParameterImage(ByteView bytes) {
    DataBuf image = DataBufFromBytes(bytes);
    const DataBuf original = image;
    // The loaded copy must pass all three section checks for any input, before any round trip is
    // tried.
    WorkingCopy copy = LoadWorkingCopy(image);
    if (!AllChecksPass(copy))
        return false;

    // Store to image to store must settle after one pass: the second read equals the first, and
    // rebuilding from it changes nothing.
    SettingsStore first;
    ReadImageIntoStore(copy, first);
    BuildImageFromStore(first, copy);
    StampSectionChecks(copy);
    SettingsStore second;
    ReadImageIntoStore(copy, second);
    if (!(first == second))
        return false;

    WorkingCopy again = copy;
    BuildImageFromStore(second, again);
    StampSectionChecks(again);
    if (!(again == copy))
        return false;

    PackWorkingCopy(copy, image);
    // Packing must leave every byte of each unsectioned range, both bounds included, as the input
    // had it.
    for (const auto& gap : kUnsectionedRanges) {
        for (std::size_t i = gap.first; i <= gap.last; ++i) {
            if (image[i] != original[i])
                return false;
        }
    }
    return WorkingCopyFromBytes(WorkingCopyBytes(copy)) == copy;
}

bool ExerciseDriverImage(ByteView bytes) {
    WorkingCopy copy;
    const auto report = LoadDriverImageIntoWorkingCopy(bytes, copy);
    SettingsStore store;
    // An empty input probes with 0.
    store.ledType = LedTypeFromDriverProbe(bytes.empty() ? 0 : bytes[0]);
    const DriverModeBytes modeBytes =
        ChooseDriverModeBytes(Bytes(bytes.begin(), bytes.end()), std::nullopt);
    if (report) {
        ReadDriverImageIntoStore(copy, modeBytes, store);
        DriverCopies copies;
        DriverModeBytes sent = modeBytes;
        // Sections built from a loaded driver image must pass their checks, and their fire key
        // section must start with two zero bytes.
        const DriverSections sections = BuildDriverSections(copy, store, 3, copies, sent);
        if (!SectionCheckPasses(sections.parameterA) || !SectionCheckPasses(sections.profile) ||
            sections.fireKey[0] != 0 || sections.fireKey[1] != 0)
            return false;
    }
    DriverCopies copies;
    const auto loaded = LoadDriverSourceSections(bytes, copy, copies);
    // The source-section loader must succeed exactly when the driver image loader did.
    if (loaded.ok() != report.ok())
        return false;
    (void)DriverSectionsFromCopies(copy, copies);
    (void)DriverProfileImage(bytes, modeBytes);
    return true;
}

bool ExerciseProfileAndTexts(ByteView bytes) {
    const auto file = ParseProfileFile(bytes);
    if (file) {
        const DataBuf image = ParameterImageFromProfile(*file);
        (void)LoadWorkingCopy(image);
    } else if (file.error().key != "Str102") {
        return false;
    }

    const std::string text(bytes.begin(), bytes.end());
    const std::string identifier = NormaliseIdentifierText(text);
    const auto value = ParseHolderNumber(identifier);
    // Any text, once normalised, must give a holder number from 0 to 255.
    if (!value || *value < 0 || *value > 255)
        return false;
    // A parsed key function code must survive being formatted and parsed again.
    if (const auto code = ParseKeyFunctionCode(text);
        code && ParseKeyFunctionCode(FormatKeyFunctionCode(*code)) != code)
        return false;

    // Any text in every edit holder builds without harm.
    SettingsStore store;
    store.mcuLedNum = store.mcuLedCrtStep = store.fireTime = store.vendorId = text;
    store.cpiColor[0] = {text, text, text};
    store.yOffset[0] = text;
    store.profile1KeyTexts[0] = text;
    WorkingCopy copy;
    BuildImageFromStore(store, copy);
    return true;
}

} // namespace orln7a
