#pragma once

// The macro recorder: turns key and mouse-button edges into the event lines of a macro, with the
// delays between them, until the macro's room is used up. It runs on one thread (the UI
// thread) and knows nothing of where the edges come from; recording_session.h feeds it from an
// input capture.
//
// Room is counted in body bytes as the mouse will store them: 1 per mouse line, 2 per key line,
// 2 per started 2040 ms of a delay line. A press is only taken while the headroom is left, so
// that its release and the delays around it still fit.

#include "macros/input_capture.h"
#include "macros/macro_content.h"
#include "macros/macro_library.h"
#include "macros/macro_lines.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace orln7a {

enum class InsertSide {
    Front, // before the selected event (insert items "... Front")
    Back,  // after it
};

// Where insert-recording puts its lines: the anchor row, first the selected one.
struct InsertTarget {
    int position = 0; // `InsertPosition`
    InsertSide side = InsertSide::Front;
};

// Everything a recording needs to know from the page when it starts.
struct RecordingOptions {
    // The delay mode of the active group (the append group when recording, the insert group
    // when insert-recording) and its fixed delay (Edt_Delay / Edt_InsertDelay, 0..2040).
    DelayMode delay = DelayMode::Recorded;
    int fixedDelayMs = 0;
    // The header a macro that is still empty gets: the append group's options decide, also
    // when insert-recording.
    DelayModeHeader header;
    // The headroom: 6 when the no-delay option of either group is selected, 12 otherwise.
    int headroom = 12;
    int capacity = kEepromMacroCapacity; // `MacroCapacity`
    int startByteCount = 0;              // `MacroByteCount` at start
    std::optional<InsertTarget> insert;  // set for insert-recording
};

int RecordingHeadroom(DelayMode appendDelay, DelayMode insertDelay);

// A recording into the whole macro, which starts empty (`Btn_StartClick`).
RecordingOptions AppendRecordingOptions(DelayMode appendDelay, int appendFixedMs,
                                        DelayMode insertDelay, bool eepromMode);

// Insert-recording: always the EEPROM capacity of 186 bytes, counted from the macro's stored
// length, lines going before or after `selectedRow`.
RecordingOptions InsertRecordingOptions(DelayMode appendDelay, int appendFixedMs,
                                        DelayMode insertDelay, int insertFixedMs, int storedLength,
                                        int selectedRow, InsertSide side);

// The length byte (byte 1) of the selected library macro, which insert-recording starts its
// count from; 0 in driver mode, where that table is unused, and for a row outside the library.
int StoredMacroLength(bool eepromMode, const MacroLibrary& library, int libraryRow);

// What `Btn_StartClick` does: start with the record caption, stop with the stop caption, and
// nothing at all while no library macro is selected.
enum class RecordButtonAction { Nothing, Start, Stop };
RecordButtonAction RecordButtonClick(bool recording, bool libraryMacroSelected);

// `Btn_InsertStartClick` may start: an event row is selected and the stored macro has room.
bool CanStartInsertRecording(std::optional<int> selectedRow, int storedLength);

// What the keyboard listener reports with each key: the first key down, a key up, or a
// further down while keys are held (auto-repeat, or another key).
enum class KeyboardHookState { On = 0, Off = 1, Repeat = 2 };

// The listener's down counter: every down raises it, every up clears it.
class KeyboardListener {
public:
    KeyboardHookState Edge(bool down);
    int RepeatCount() const { return downs_; }
    void Reset() { downs_ = 0; }

private:
    int downs_ = 0;
};

// The ten `MouseEventFlags`, in the order one pass visits them.
enum class MouseEdge {
    LeftDown,
    LeftUp,
    RightDown,
    RightUp,
    MiddleDown,
    MiddleUp,
    ForwardDown,
    ForwardUp,
    BackwardDown,
    BackwardUp,
};
inline constexpr int kMouseEdgeCount = 10;

class MacroRecorder {
public:
    using Tick = std::chrono::milliseconds;

    // Begins recording into `lines`: for a recording, empty lines; for insert-recording, the
    // macro as it is. Clears the flags, `CapacityReached`, `LastEventTick` and `LastKey`.
    void Start(MacroLines lines, const RecordingOptions& options);
    // Ends the recording and hands the lines over; the recorder then takes no more edges.
    MacroLines Stop();
    bool RecordingActive() const { return active_; }

    // What one handler call did.
    struct Outcome {
        bool linesChanged = false;
        // The macro's room is used up: the recording must stop now (the recorder is still
        // active until Stop()).
        bool stopRequested = false;
    };

    // One captured edge: key edges go through the listener (left and right modifiers fold into
    // the generic keys, as the listener reports them; a press the platform marks as
    // auto-repeat is the held key again and is not raised), button edges raise their flag and
    // a pass takes them up at once, at the edge's time.
    Outcome Take(const InputEdge& edge);

    // A key edge from the listener; `key` is a Windows virtual key as the listener reports it.
    Outcome KeyboardHook1Receive(int key, KeyboardHookState state, Tick now);
    // Raises the flag of a mouse-button edge. Left edges are expected to be filtered by
    // `SuppressLeftButton` before they get here, as the hook does.
    void SetMouseEventFlag(MouseEdge edge);
    // One pass of the worker over the ten flags, in their order.
    Outcome MousePass(Tick now);

    const MacroLines& Lines() const { return lines_; }
    // The row the list selects after the last line (-1 before any line).
    int SelectedRow() const { return selectedRow_; }
    int MacroByteCount() const { return byteCount_; }
    int MacroCapacity() const { return options_.capacity; }
    bool CapacityReached() const { return capacityReached_; }
    bool MouseEventFlag(MouseEdge edge) const { return flags_[static_cast<int>(edge)]; }
    std::optional<int> InsertPosition() const;

private:
    void AddHeaderIfNeeded();
    void AddLine(std::string line);
    // Delay lines before a key event: one line, at most 2040 ms.
    void KeyDelay(Tick now);
    // `RefreshMacroMouseTime`: delay lines before a mouse event, up to five of 2040 ms.
    void RefreshMacroMouseTime(Tick now);
    void AddKeyDelayLine(int milliseconds);

    RecordingOptions options_;
    KeyboardListener listener_;
    MacroLines lines_;
    bool active_ = false;
    std::array<bool, kMouseEdgeCount> flags_{};
    int byteCount_ = 0;
    std::optional<Tick> lastEventTick_; // `LastEventTick`; unset: no event yet
    int lastKey_ = -1;                  // `LastKey`
    bool capacityReached_ = false;
    int selectedRow_ = -1;
};

} // namespace orln7a
