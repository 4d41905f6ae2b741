/*
 * Builds macro event lines from captured key and button edges, keeping a running byte count
 * against the macro's capacity. Take sends key edges through the KeyboardListener's down counter
 * into KeyboardHook1Receive, and button edges into a flag array that MousePass empties in
 * MouseEdge order. Both paths first write delay lines through KeyDelay or RefreshMacroMouseTime,
 * which share lastEventTick_, and then the event line through AddLine, which appends or inserts at
 * a moving insert position. The free functions build RecordingOptions from the page's delay
 * settings for Start; Start resets the per-recording state and Stop hands the lines back.
 */
#include "macros/recorder.h"

#include "keys/listener_keys.h"
#include "keys/platform_keys.h"

#include <algorithm>
#include <utility>

namespace orln7a {

namespace {

// One delay item waits at most 2040 ms; a recorded delay line is counted as two bytes for every
// started item.
constexpr int kDelayItemMs = 2040;
// Between mouse events the gap is cut at five items.
constexpr int kMostMouseDelayLines = 5;
// RecordingHeadroom picks between these two values: the smaller one when either group records no
// delays.
constexpr int kHeadroomNoDelay = 6;
constexpr int kHeadroomWithDelay = 12;

// Example: 2040 ms gives 1 item and 2 bytes; 2041 ms gives (2041+2039)/2040 = 2 items and 4 bytes;
// 0 or less gives 0.
int DelayBytes(int milliseconds) {
    return milliseconds <= 0 ? 0 : 2 * ((milliseconds + kDelayItemMs - 1) / kDelayItemMs);
}

int ClampFixedDelay(int milliseconds) {
    return std::clamp(milliseconds, 0, kDelayItemMs);
}

// The fixed delay is carried only in Fixed mode; other modes store 0.
DelayModeHeader HeaderFor(DelayMode mode, int fixedMs) {
    return DelayModeHeader{mode, mode == DelayMode::Fixed ? ClampFixedDelay(fixedMs) : 0};
}

struct MouseEdgeInfo {
    MacroMouseButton button;
    bool press;
};

// Indexed by MouseEdge, so entry i gives the button and direction of flag i; the table and the
// enum must stay in the same order.
constexpr MouseEdgeInfo kMouseEdges[kMouseEdgeCount] = {
    {MacroMouseButton::Left, true},     {MacroMouseButton::Left, false},
    {MacroMouseButton::Right, true},    {MacroMouseButton::Right, false},
    {MacroMouseButton::Middle, true},   {MacroMouseButton::Middle, false},
    {MacroMouseButton::Forward, true},  {MacroMouseButton::Forward, false},
    {MacroMouseButton::Backward, true}, {MacroMouseButton::Backward, false},
};

// The flags come in pairs, down then up, in the order of the capture's buttons.
constexpr MouseEdge MouseEdgeOf(CaptureButton button, bool down) {
    // Example: Right, whose value the assert below fixes at 1, gives 2*1+0 = 2 (RightDown) when
    // down; Backward up gives 2*4+1 = 9.
    return static_cast<MouseEdge>(2 * static_cast<int>(button) + (down ? 0 : 1));
}
static_assert(MouseEdgeOf(CaptureButton::Left, true) == MouseEdge::LeftDown &&
              MouseEdgeOf(CaptureButton::Right, true) == MouseEdge::RightDown &&
              MouseEdgeOf(CaptureButton::Middle, true) == MouseEdge::MiddleDown &&
              MouseEdgeOf(CaptureButton::Forward, true) == MouseEdge::ForwardDown &&
              MouseEdgeOf(CaptureButton::Backward, false) == MouseEdge::BackwardUp);

} // namespace

int RecordingHeadroom(DelayMode appendDelay, DelayMode insertDelay) {
    return appendDelay == DelayMode::None || insertDelay == DelayMode::None ? kHeadroomNoDelay
                                                                            : kHeadroomWithDelay;
}

namespace {

// What both kinds of recording share: the delay mode of this recording, and the header and
// headroom that the append settings and both delay modes decide.
RecordingOptions BaseOptions(DelayMode delay, int fixedMs, DelayMode appendDelay, int appendFixedMs,
                             DelayMode insertDelay) {
    RecordingOptions options;
    options.delay = delay;
    // Clamped to 0..2040, so a Fixed delay never needs more than one item.
    options.fixedDelayMs = ClampFixedDelay(fixedMs);
    options.header = HeaderFor(appendDelay, appendFixedMs);
    options.headroom = RecordingHeadroom(appendDelay, insertDelay);
    return options;
}

} // namespace

RecordingOptions AppendRecordingOptions(DelayMode appendDelay, int appendFixedMs,
                                        DelayMode insertDelay, bool eepromMode) {
    RecordingOptions options =
        BaseOptions(appendDelay, appendFixedMs, appendDelay, appendFixedMs, insertDelay);
    // An append recording counts from 0 bytes, and its capacity depends on the storage mode.
    options.capacity = eepromMode ? kEepromMacroCapacity : kDriverMacroCapacity;
    options.startByteCount = 0;
    return options;
}

RecordingOptions InsertRecordingOptions(DelayMode appendDelay, int appendFixedMs,
                                        DelayMode insertDelay, int insertFixedMs, int storedLength,
                                        int selectedRow, InsertSide side) {
    RecordingOptions options =
        BaseOptions(insertDelay, insertFixedMs, appendDelay, appendFixedMs, insertDelay);
    options.capacity = kEepromMacroCapacity;
    // A negative stored length or row is raised to 0.
    options.startByteCount = std::max(storedLength, 0);
    options.insert = InsertTarget{std::max(selectedRow, 0), side};
    return options;
}

int StoredMacroLength(bool eepromMode, const MacroLibrary& library, int libraryRow) {
    if (!eepromMode || libraryRow < 0 || libraryRow >= static_cast<int>(library.size()))
        return 0;
    return library[static_cast<std::size_t>(libraryRow)].block[1];
}

RecordButtonAction RecordButtonClick(bool recording, bool libraryMacroSelected) {
    if (!libraryMacroSelected)
        return RecordButtonAction::Nothing;
    return recording ? RecordButtonAction::Stop : RecordButtonAction::Start;
}

bool CanStartInsertRecording(std::optional<int> selectedRow, int storedLength) {
    // An empty optional fails, and so does a stored length equal to the EEPROM capacity or above
    // it.
    return selectedRow && *selectedRow >= 0 && storedLength < kEepromMacroCapacity;
}

// Example: A down gives On (count 1), B down gives Repeat (2), and B up gives Off and resets the
// count to 0 while A is still held, so A's next repeated down reads On.
KeyboardHookState KeyboardListener::Edge(bool down) {
    if (down)
        ++downs_;
    else
        downs_ = 0;
    if (downs_ == 0)
        return KeyboardHookState::Off;
    return downs_ == 1 ? KeyboardHookState::On : KeyboardHookState::Repeat;
}

void MacroRecorder::Start(MacroLines lines, const RecordingOptions& options) {
    options_ = options;
    lines_ = std::move(lines);
    active_ = true;
    flags_.fill(false);
    byteCount_ = options.startByteCount;
    lastEventTick_.reset();
    lastKey_ = -1;
    capacityReached_ = false;
    listener_.Reset();
    const int rows = static_cast<int>(lines_.events.size());
    // With insert, the anchor is clamped to the last existing row; on empty lines both cases give
    // -1.
    selectedRow_ = options.insert ? std::min(options.insert->position, rows - 1) : rows - 1;
}

MacroLines MacroRecorder::Stop() {
    active_ = false;
    flags_.fill(false);
    lastEventTick_.reset();
    // options_ and the byte count are kept, so they stay readable after the stop; Start resets
    // them.
    return lines_;
}

std::optional<int> MacroRecorder::InsertPosition() const {
    if (!options_.insert)
        return std::nullopt;
    return options_.insert->position;
}

MacroRecorder::Outcome MacroRecorder::Take(const InputEdge& edge) {
    if (!active_)
        return {};
    if (edge.source == InputEdge::Source::Button) {
        // Button edges skip the listener: the flag is raised and a pass runs at once, at the
        // edge's time.
        SetMouseEventFlag(MouseEdgeOf(edge.button, edge.down));
        return MousePass(edge.time);
    }
    // The listener sees every key edge, auto-repeat downs included, so its counter rises before
    // the repeat is dropped below.
    const KeyboardHookState state = listener_.Edge(edge.down);
    if (edge.autoRepeat && edge.down)
        return {};
    return KeyboardHook1Receive(GenericModifierKey(edge.virtualKey), state, edge.time);
}

MacroRecorder::Outcome MacroRecorder::KeyboardHook1Receive(int key, KeyboardHookState state,
                                                           Tick now) {
    Outcome outcome;
    // Keys whose listener name is "255" are ignored before anything else, including the header.
    if (!active_ || GetListenerKeyName(key) == "255")
        return outcome;
    // The first key into empty lines writes the header, and the outcome reports a change even when
    // the key itself is then refused.
    if (lines_.Empty()) {
        AddHeaderIfNeeded();
        outcome.linesChanged = true;
    }
    // capacityReached_ stays set until the next Start, so every later key is dropped.
    if (capacityReached_)
        return outcome;

    bool press = false;
    switch (state) {
    // A Repeat of a key other than the last one is taken as a new press.
    case KeyboardHookState::Repeat:
        if (key == lastKey_)
            return outcome; // the held key repeating
        [[fallthrough]];
    case KeyboardHookState::On:
        // A press needs the headroom to be left. Example: with capacity 186 and headroom 12,
        // presses are taken up to a count of 174.
        if (options_.capacity - options_.headroom < byteCount_) {
            capacityReached_ = true;
            return outcome;
        }
        press = true;
        break;
    case KeyboardHookState::Off:
        // A release only needs the count to stay within the capacity, so releases still fit after
        // presses have stopped.
        if (byteCount_ > options_.capacity) {
            capacityReached_ = true;
            return outcome;
        }
        break;
    }
    lastKey_ = key;
    // Only this key path sets stopRequested; MousePass never does. A release arriving at a count
    // of exactly the capacity asks for the stop.
    if (byteCount_ >= options_.capacity) {
        outcome.stopRequested = true;
        return outcome;
    }

    // The delay lines go in before the key line, and lastEventTick_ moves on even if no key line
    // follows.
    KeyDelay(now);
    const auto line = RecordedKeyLine(press, key);
    if (!line)
        return outcome;
    byteCount_ += 2;
    AddLine(*line);
    outcome.linesChanged = true;
    return outcome;
}

void MacroRecorder::SetMouseEventFlag(MouseEdge edge) {
    if (active_)
        flags_[static_cast<int>(edge)] = true;
}

MacroRecorder::Outcome MacroRecorder::MousePass(Tick now) {
    Outcome outcome;
    // A pass with no flag raised writes nothing, not even the header.
    if (!active_ || std::none_of(flags_.begin(), flags_.end(), [](bool f) { return f; }))
        return outcome;
    if (lines_.Empty()) {
        AddHeaderIfNeeded();
        outcome.linesChanged = true;
    }
    for (int i = 0; i < kMouseEdgeCount; ++i) {
        if (!flags_[i])
            continue;
        const MouseEdgeInfo& info = kMouseEdges[i];
        if (info.press) {
            // Example: with capacity 186, headroom 12 and a count of 175, the press is dropped and
            // the count becomes 187, above the capacity, so waiting releases are held back as
            // well.
            if (byteCount_ > options_.capacity - options_.headroom) {
                // The press does not fit: it is dropped, and the count is raised so that
                // nothing later fits either.
                flags_[i] = false;
                byteCount_ += options_.headroom;
                continue;
            }
        } else if (byteCount_ > options_.capacity) {
            continue; // the release waits
        }
        // Delay lines go in before each mouse line. Flags taken in one pass share `now`, so in
        // Recorded mode every line after the first gets a gap of 0 and no delay line, while Fixed
        // mode writes its delay before each one.
        RefreshMacroMouseTime(now);
        flags_[i] = false;
        AddLine(MouseLine(info.button, info.press));
        byteCount_ += 1;
        outcome.linesChanged = true;
    }
    return outcome;
}

void MacroRecorder::AddHeaderIfNeeded() {
    if (lines_.Empty())
        lines_.header = DelayModeHeaderText(options_.header);
}

void MacroRecorder::AddLine(std::string line) {
    auto& events = lines_.events;
    const int rows = static_cast<int>(events.size());
    // Appending puts the line last and selects it.
    if (!options_.insert) {
        events.push_back(std::move(line));
        selectedRow_ = rows;
        return;
    }
    InsertTarget& target = *options_.insert;
    // Example: position 3 with Front puts the lines at rows 3, 4, 5 as the position rises, so they
    // stay in order before the old row 3; Back starts at row 4. The clamp keeps the index within
    // the current rows.
    const int at = std::clamp(target.position + (target.side == InsertSide::Back ? 1 : 0), 0, rows);
    events.insert(events.begin() + at, std::move(line));
    ++target.position;
    // rows is the count before this insertion, so the selection never passes the new last row.
    selectedRow_ = std::min(target.position, rows);
}

void MacroRecorder::KeyDelay(Tick now) {
    switch (options_.delay) {
    case DelayMode::None:
        return;
    case DelayMode::Recorded:
        if (lastEventTick_) {
            // A clock that goes backwards gives a gap of 0, and the gap is capped at one item.
            // Example: 5000 ms gives one line of 2040 ms, counted as 2 bytes.
            const auto gap = std::max<Tick::rep>((now - *lastEventTick_).count(), 0);
            AddKeyDelayLine(static_cast<int>(std::min<Tick::rep>(gap, kDelayItemMs)));
        }
        break;
    case DelayMode::Fixed:
        // The first event of a recording gets no delay in either mode.
        if (lastEventTick_)
            AddKeyDelayLine(options_.fixedDelayMs);
        break;
    }
    // The key and mouse paths share this tick, so a delay is measured from whichever event came
    // last.
    lastEventTick_ = now;
}

void MacroRecorder::RefreshMacroMouseTime(Tick now) {
    int delay = 0;
    switch (options_.delay) {
    case DelayMode::None:
        // None returns before lastEventTick_ is set, as the key path does.
        return;
    case DelayMode::Recorded:
        if (lastEventTick_) {
            const auto gap = std::max<Tick::rep>((now - *lastEventTick_).count(), 0);
            // Capped at five items, 10200 ms.
            delay = static_cast<int>(
                std::min<Tick::rep>(gap, Tick::rep{kMostMouseDelayLines} * kDelayItemMs));
        }
        break;
    case DelayMode::Fixed:
        delay = options_.fixedDelayMs;
        break;
    }
    // Example: a gap of 5000 ms gives lines of 2040, 2040 and 920 ms, 6 bytes; a Fixed 2040 gives
    // one whole line and no remainder.
    if (lastEventTick_) {
        // Whole items first, then the rest; no line at all for a gap of 0.
        for (int n = 0; n < delay / kDelayItemMs; ++n) {
            AddLine(DelayLine(kDelayItemMs));
            byteCount_ += 2;
        }
        if (delay % kDelayItemMs > 0) {
            AddLine(DelayLine(delay % kDelayItemMs));
            byteCount_ += 2;
        }
    }
    lastEventTick_ = now;
}

void MacroRecorder::AddKeyDelayLine(int milliseconds) {
    // Even a gap of 0 gives a line, counted as no bytes.
    AddLine(DelayLine(milliseconds));
    byteCount_ += DelayBytes(milliseconds);
}

} // namespace orln7a
