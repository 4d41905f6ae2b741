#include "macros/macro_edits.h"

#include "image/holder_text.h"

#include <algorithm>

namespace orln7a {

namespace {

constexpr NumericRange kDelayRange{0, 2040, 0};
constexpr NumericRange kMoveRange{-128, 127, 0};

std::optional<int> EntryValue(std::string_view text, const NumericRange& range) {
    if (text.empty())
        return std::nullopt;
    return ParseHolderNumber(NormaliseNumericText(text, range));
}

bool HasRow(const MacroLines& lines, int row) {
    return row >= 0 && static_cast<std::size_t>(row) < lines.events.size();
}

std::optional<MacroEventKind> KindAt(const MacroLines& lines, int row) {
    if (!HasRow(lines, row))
        return std::nullopt;
    const std::string& line = lines.events[static_cast<std::size_t>(row)];
    if (line.empty() || line[0] < '0' || line[0] > '6')
        return std::nullopt;
    return static_cast<MacroEventKind>(line[0] - '0');
}

// After a deletion: `wanted` when it is a row, row 0 when it fell off the top, none when no row
// is left.
int SelectionAfter(const MacroLines& lines, int wanted) {
    const int rows = static_cast<int>(lines.events.size());
    if (rows == 0)
        return -1;
    return std::clamp(wanted, 0, rows - 1);
}

} // namespace

std::optional<int> DelayEntryValue(std::string_view text) {
    return EntryValue(text, kDelayRange);
}

std::optional<int> MoveEntryValue(std::string_view text) {
    return EntryValue(text, kMoveRange);
}

MacroEventEditor EditorForEvent(const MacroLines& lines, int row) {
    const auto kind = KindAt(lines, row);
    if (!kind)
        return MacroEventEditor::None;
    switch (*kind) {
    case MacroEventKind::Delay:
        return MacroEventEditor::Delay;
    case MacroEventKind::KeyDown:
        return MacroEventEditor::Press;
    case MacroEventKind::KeyUp:
        return MacroEventEditor::Release;
    case MacroEventKind::XPositive:
    case MacroEventKind::XNonPositive:
        return MacroEventEditor::XMove;
    case MacroEventKind::YPositive:
    case MacroEventKind::YNonPositive:
        return MacroEventEditor::YMove;
    }
    return MacroEventEditor::None;
}

std::optional<int> EditMacroEvent(MacroLines& lines, int row, std::string_view text) {
    std::string line;
    switch (EditorForEvent(lines, row)) {
    case MacroEventEditor::None:
        return std::nullopt;
    case MacroEventEditor::Delay: {
        const auto ms = DelayEntryValue(text);
        if (!ms)
            return std::nullopt;
        line = DelayLine(*ms);
        break;
    }
    case MacroEventEditor::Press:
    case MacroEventEditor::Release:
        if (text.empty())
            return std::nullopt;
        line = lines.events[static_cast<std::size_t>(row)].substr(0, 2) + std::string(text);
        break;
    case MacroEventEditor::XMove:
    case MacroEventEditor::YMove: {
        const auto amount = MoveEntryValue(text);
        if (!amount)
            return std::nullopt;
        const bool x = EditorForEvent(lines, row) == MacroEventEditor::XMove;
        line = MoveLine(x ? MacroAxis::X : MacroAxis::Y, *amount);
        break;
    }
    }
    lines.events[static_cast<std::size_t>(row)] = std::move(line);
    return row;
}

std::optional<int> DeleteMacroEvent(MacroLines& lines, int row) {
    const auto kind = KindAt(lines, row);
    if (!HasRow(lines, row))
        return std::nullopt;
    auto& events = lines.events;
    const auto at = static_cast<std::size_t>(row);
    const std::string name = MacroLineNamePart(events[at]);
    if (kind == MacroEventKind::KeyDown) {
        for (std::size_t i = at + 1; i < events.size(); ++i) {
            if (MacroLineNamePart(events[i]) == name) {
                events.erase(events.begin() + static_cast<std::ptrdiff_t>(i));
                events.erase(events.begin() + static_cast<std::ptrdiff_t>(at));
                return SelectionAfter(lines, row - 1);
            }
        }
        events.erase(events.begin() + static_cast<std::ptrdiff_t>(at));
        return SelectionAfter(lines, row);
    }
    if (kind == MacroEventKind::KeyUp) {
        for (std::size_t i = at; i-- > 0;) {
            if (MacroLineNamePart(events[i]) == name) {
                events.erase(events.begin() + static_cast<std::ptrdiff_t>(at));
                events.erase(events.begin() + static_cast<std::ptrdiff_t>(i));
                return SelectionAfter(lines, row - 2);
            }
        }
        events.erase(events.begin() + static_cast<std::ptrdiff_t>(at));
        return SelectionAfter(lines, row);
    }
    events.erase(events.begin() + static_cast<std::ptrdiff_t>(at));
    return SelectionAfter(lines, row - 1);
}

std::optional<int> InsertMacroEvent(MacroLines& lines, int row, std::string line, bool front) {
    if (!HasRow(lines, row))
        return std::nullopt;
    const int place = front ? row : row + 1;
    lines.events.insert(lines.events.begin() + place, std::move(line));
    return place;
}

} // namespace orln7a
