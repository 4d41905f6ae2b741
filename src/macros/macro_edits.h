#pragma once

// The edits the macro page makes to a macro's lines, one event at a time. Rows are event
// positions: row r is the event line after the header at position r. Every edit returns the
// row to select afterwards (-1: none) or refuses without changing the lines; encoding the
// result and saving the library is the caller's next step.

#include "macros/macro_lines.h"

#include <optional>
#include <string>
#include <string_view>

namespace orln7a {

// What the edit dialogs hand back. Delays take 0..2040 ms and moves -128..127, the same
// replacement rule as every numeric box; a lone "-" or an empty text is no value at all.
std::optional<int> DelayEntryValue(std::string_view text);
std::optional<int> MoveEntryValue(std::string_view text);

// Which dialog edits the event at `row`, from the kind digit of its line.
enum class MacroEventEditor {
    None,  // no such row
    Delay, // TForm6
    Press, // TForm5 for a key press
    Release,
    XMove, // TForm7
    YMove,
};
MacroEventEditor EditorForEvent(const MacroLines& lines, int row);

// Replaces the event at `row` by what the dialog made of it. `text` is the dialog's text: a
// delay or a move value, or for a key the captured line "<name> CODE:82<usage>" (the kind of the
// old line is kept). Refused (nullopt) without a row, or for a text that carries no value.
std::optional<int> EditMacroEvent(MacroLines& lines, int row, std::string_view text);

// Deletes the event at `row`; a press goes together with the first later line of the same key,
// a release with the nearest earlier one. Returns the row to select: the one before (two before
// for a release with its partner), row 0 at the top, and the same place when a key line went
// alone. nullopt when there is no such row.
std::optional<int> DeleteMacroEvent(MacroLines& lines, int row);

// Inserts `line` before (`front`) or after the event at `row` and returns the new line's row.
std::optional<int> InsertMacroEvent(MacroLines& lines, int row, std::string line, bool front);

} // namespace orln7a
