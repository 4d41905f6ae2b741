#pragma once

// Small named macros for tests: `clicks` left clicks (EEPROM form) or presses of A (driver form).

#include "macros/macro_content.h"

#include <gtest/gtest.h>

#include <string_view>

namespace orln7a::testing {

inline MacroEntry SampleEntry(std::string_view name, int clicks = 1) {
    MacroEntry entry;
    entry.name = MacroNameStrToUnicode(name);
    MacroLines lines;
    for (int i = 0; i < clicks; ++i)
        lines.events.insert(lines.events.end(), {"1 LeftKey CODE:00A1", "2 LeftKey CODE:0021"});
    EXPECT_TRUE(EncodeMacroLines(lines, {}, entry.block));
    return entry;
}

inline DriverMacroRecord SampleRecord(std::string_view name, int clicks = 1) {
    DriverMacroRecord record;
    DriverMacroNameStrToUnicode(name, record);
    MacroLines lines;
    for (int i = 0; i < clicks; ++i)
        lines.events.insert(lines.events.end(), {"1 A CODE:8204", "2 A CODE:0204"});
    EncodeMacroLines(lines, {}, record.content);
    return record;
}

} // namespace orln7a::testing
