/*
 * Fuzz checks for the macro decoders and encoders. Each entry point decodes arbitrary bytes as an
 * EEPROM block, a driver record or a macro file. It then re-encodes what was decoded and aborts
 * through Require when the result fails its integrity check or plays differently. Played flattens
 * event lines so that regrouped delays still compare equal. CheckLines and CheckName probe every
 * decoded line and name, and all three entry points share the two round-trip helpers.
 */
#include "checks/macro_checks.h"

#include "macros/macro_content.h"
#include "macros/macro_items.h"
#include "macros/macro_library.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace orln7a {

namespace {

// Aborts instead of returning false, so the fuzzer stops on the input at the exact promise it
// broke.
void Require(bool promise) {
    if (!promise)
        std::abort();
}

// Carries the play settings read from the content into the encoder; a missing release-stop value
// encodes as false.
MacroPlayOptions OptionsOf(const DecodedMacro& decoded) {
    MacroPlayOptions options;
    options.releaseStop = decoded.releaseStop.value_or(false);
    options.loop = decoded.loop;
    options.loopTimes = decoded.loopTimes;
    return options;
}

// Events with runs of delay lines summed: re-encoding may regroup delay items across lines
// (a short delay next to a long one merges on reading), but never changes what is played.
std::vector<std::string> Played(const MacroLines& lines) {
    std::vector<std::string> played;
    // -1 means no delay run is open, and 0 or more is the run's total in units. For example, 16 ms
    // then 40 ms gives 2 + 5, a single "delay 7". Integer division drops remainders, so 20 ms
    // counts as 2.
    long long pending = -1;
    for (const auto& line : lines.events) {
        const auto event = ParseMacroEventLine(line);
        if (event && event->kind == MacroEventKind::Delay) {
            // Each delay line plays in whole units of 8 ms.
            pending = std::max(pending, 0LL) + event->delayMs / kDelayUnitMs;
            continue;
        }
        // A non-delay line closes the open run, so the summed delay is emitted before the line
        // itself.
        if (pending >= 0)
            played.push_back("delay " + std::to_string(pending));
        pending = -1;
        played.push_back(line);
    }
    // A delay run that ends the macro is flushed here.
    if (pending >= 0)
        played.push_back("delay " + std::to_string(pending));
    return played;
}

void CheckLines(const MacroLines& lines) {
    for (const auto& line : lines.events) {
        // Every decoded line must give a non-negative icon and at least one item; the row text is
        // computed only so that a crash in it shows.
        Require(MacroRowIcon(line) >= 0);
        (void)MacroRowText(line);
        Require(!LineToItems(line).empty());
    }
}

void CheckName(const MacroName& name) {
    const std::string text = MacroNameText(name);
    // A name turned to text and back must give the same text.
    Require(MacroNameText(MacroNameStrToUnicode(text)) == text);
}

void CheckBlockRoundTrip(ByteView content) {
    const DecodedMacro decoded = DecodeMacroContent(content, MacroContentForm::Eeprom);
    CheckLines(decoded.lines);
    // Empty content has nothing to re-encode.
    if (decoded.empty)
        return;
    MacroBlock block{};
    if (!EncodeMacroLines(decoded.lines, OptionsOf(decoded), block))
        return; // a wrapper end added to a full body may not fit
    // The encoded block must pass the same integrity check the decoder applies, and must decode to
    // the same played sequence.
    Require(MacroContentIntact(block, MacroContentForm::Eeprom));
    const DecodedMacro again = DecodeMacroContent(block);
    Require(Played(again.lines) == Played(decoded.lines));
}

void CheckDriverRoundTrip(ByteView content) {
    const DecodedMacro decoded = DecodeMacroContent(content, MacroContentForm::Driver);
    CheckLines(decoded.lines);
    if (decoded.empty)
        return;
    const MacroPlayOptions options = OptionsOf(decoded);
    DriverMacroContent encoded{};
    // The encoder's result is ignored: the content must be intact either way, but playback is
    // compared only when the body with its repeat wrapper fits kMaxDriverBody.
    EncodeMacroLines(decoded.lines, options, encoded);
    Require(MacroContentIntact(encoded, MacroContentForm::Driver));
    if (WrapRepeat(MacroBody(decoded.lines), options).size() <= kMaxDriverBody)
        Require(Played(DecodeMacroContent(encoded).lines) == Played(decoded.lines));
}

} // namespace

void FuzzDecodeMacroContent(ByteView data) {
    CheckBlockRoundTrip(data);
    CheckDriverRoundTrip(data);
    MacroBlock block{};
    // Copies at most one block; a shorter input leaves the rest of the zero-initialised block
    // zero.
    const std::size_t n = std::min(data.size(), block.size());
    std::copy_n(data.begin(), n, block.begin());
    const bool kept = CheckMacroContentBuf(block);
    // The buffer check must keep the block exactly when its second byte is nonzero and the content
    // is intact.
    Require(kept == (block[1] != 0 && MacroContentIntact(block, MacroContentForm::Eeprom)));
}

void FuzzDecodeDriverRecord(ByteView data) {
    const DriverMacroRecord record = DriverMacroRecordFromBytes(data);
    CheckName(record.name);
    CheckDriverRoundTrip(record.content);
}

void FuzzReadMacroFile(ByteView data) {
    if (auto entry = ParseOneMacroExport(data)) {
        CheckName(entry->name);
        CheckBlockRoundTrip(entry->block);
    }
    if (auto record = ParseOneDriverMacroExport(data))
        CheckDriverRoundTrip(record->content);

    auto library = std::make_unique<MacroLibrary>();
    ReadMacroLibraryBytes(data, *library);
    const std::size_t count = MacroLibraryCount(*library);
    // Entries before the reported count must have names, and those after it must not.
    for (std::size_t i = 0; i < library->size(); ++i)
        Require(MacroNamePresent((*library)[i].name) == (i < count));
    for (std::size_t i = 0; i < count; ++i)
        CheckBlockRoundTrip((*library)[i].block);
    // A successful import must leave at least one macro in the library.
    if (ImportMacroLibrary(*library, data))
        Require(MacroLibraryCount(*library) > 0);

    DriverMacroLibrary driver;
    // A successful driver import must yield records, and each one must round-trip.
    if (ImportDriverMacroLibrary(driver, data)) {
        Require(!driver.empty());
        for (const auto& record : driver)
            CheckDriverRoundTrip(record.content);
    }
}

} // namespace orln7a
