/*
 * Tests MacroRecorder, which turns timed key and mouse edges into macro lines and counts the bytes
 * they will take. It also tests the keyboard listener, the record button and the insert-recording
 * helpers. The Record helper drives a recorder through Start, then Take for each edge, then Stop.
 * Together the cases fix three things: the byte cost of each line, how long gaps between events
 * are split into delay lines, and the headroom rules that decide when a press no longer fits into
 * the 186-byte room.
 */
#include "macros/recorder.h"

#include "macros/macro_content.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orln7a {
namespace {

using std::chrono::milliseconds;
using Lines = std::vector<std::string>;

InputEdge Down(int key, int t) {
    return InputEdge::Key(key, true, milliseconds(t));
}
InputEdge Up(int key, int t) {
    return InputEdge::Key(key, false, milliseconds(t));
}
InputEdge Repeat(int key, int t) {
    // The trailing true marks the edge as an auto-repeat.
    return InputEdge::Key(key, true, milliseconds(t), true);
}
InputEdge Press(CaptureButton b, int t) {
    return InputEdge::Button(b, true, milliseconds(t));
}
InputEdge Release(CaptureButton b, int t) {
    return InputEdge::Button(b, false, milliseconds(t));
}

// Builds append-mode options, with the insert-mode delay left at Recorded.
RecordingOptions Options(DelayMode mode, int fixedMs = 32, bool eeprom = true) {
    return AppendRecordingOptions(mode, fixedMs, DelayMode::Recorded, eeprom);
}

struct Recorded {
    MacroLines lines;
    int bytes = 0;
    bool capacityReached = false;
    bool stopRequested = false;
};

// Feeds edges until a Take reports stopRequested; the edge that asked to stop and any after it are
// not fed.
Recorded Record(const RecordingOptions& options, const std::vector<InputEdge>& edges,
                MacroLines start = {}) {
    MacroRecorder recorder;
    recorder.Start(std::move(start), options);
    Recorded r;
    for (const auto& edge : edges) {
        if (recorder.Take(edge).stopRequested) {
            r.stopRequested = true;
            break;
        }
    }
    // The byte count and capacity flag are read before Stop, which returns the recorded lines.
    r.bytes = recorder.MacroByteCount();
    r.capacityReached = recorder.CapacityReached();
    r.lines = recorder.Stop();
    return r;
}

// Key codes are the character codes of the letters.
constexpr int A = 'A';
constexpr int B = 'B';
constexpr auto Left = CaptureButton::Left;

TEST(MacroRecorderTest, EdgesBecomeLinesWithTheirDelays) {
    struct Case {
        const char* what;
        RecordingOptions options;
        std::vector<InputEdge> edges;
        std::string header;
        Lines events;
        int bytes;
    };
    // Before a mouse event a gap is split into lines of at most 2040 ms, e.g. 5000 = 2040 + 2040 +
    // 920, and stops at five lines, so 12000 ms yields only 10200. Before a key event it becomes
    // one line capped at 2040.
    const Case cases[] = {
        {"first event has no delay, recorded mode",
         Options(DelayMode::Recorded),
         {Down(A, 1000), Up(A, 1100)},
         "10",
         {"1 A CODE:8204", "0 100", "2 A CODE:0204"},
         6},
        {"first event has no delay, fixed mode",
         Options(DelayMode::Fixed, 32),
         {Press(Left, 500), Release(Left, 900)},
         "0132",
         {"1 LeftKey CODE:00A1", "0 32", "2 LeftKey CODE:0021"},
         4},
        {"no-delay mode writes no delays",
         Options(DelayMode::None),
         {Down(A, 0), Press(Left, 700), Release(Left, 800), Up(A, 5000)},
         "00",
         {"1 A CODE:8204", "1 LeftKey CODE:00A1", "2 LeftKey CODE:0021", "2 A CODE:0204"},
         6},
        {"auto-repeat of a held key is ignored, flagged or not",
         Options(DelayMode::None),
         {Down(A, 0), Repeat(A, 500), Repeat(A, 533), Down(A, 566), Up(A, 600)},
         "00",
         {"1 A CODE:8204", "2 A CODE:0204"},
         4},
        {"A, B while A is held, then both released",
         Options(DelayMode::Recorded),
         {Down(A, 0), Down(B, 100), Up(A, 200), Up(B, 300)},
         "10",
         {"1 A CODE:8204", "0 100", "1 B CODE:8205", "0 100", "2 A CODE:0204", "0 100",
          "2 B CODE:0205"},
         14},
        {"5000 ms between mouse events: three delay lines",
         Options(DelayMode::Recorded),
         {Press(Left, 0), Release(Left, 5000)},
         "10",
         {"1 LeftKey CODE:00A1", "0 2040", "0 2040", "0 920", "2 LeftKey CODE:0021"},
         8},
        {"5000 ms between key events: one line of 2040",
         Options(DelayMode::Recorded),
         {Down(A, 0), Up(A, 5000)},
         "10",
         {"1 A CODE:8204", "0 2040", "2 A CODE:0204"},
         6},
        {"12 s between mouse events: five lines of 2040",
         Options(DelayMode::Recorded),
         {Press(Left, 0), Release(Left, 12000)},
         "10",
         {"1 LeftKey CODE:00A1", "0 2040", "0 2040", "0 2040", "0 2040", "0 2040",
          "2 LeftKey CODE:0021"},
         12},
        {"two key events within one tick: 0 0, counted as nothing",
         Options(DelayMode::Recorded),
         {Down(A, 10), Up(A, 10)},
         "10",
         {"1 A CODE:8204", "0 0", "2 A CODE:0204"},
         4},
        {"two mouse events within one tick: no delay line",
         Options(DelayMode::Recorded),
         {Press(Left, 10), Release(Left, 10)},
         "10",
         {"1 LeftKey CODE:00A1", "2 LeftKey CODE:0021"},
         2},
        {"fixed 0 between key events still writes a line",
         Options(DelayMode::Fixed, 0),
         {Down(A, 0), Up(A, 50)},
         "010",
         {"1 A CODE:8204", "0 0", "2 A CODE:0204"},
         4},
        {"forward is extra button 2, backward extra button 1",
         Options(DelayMode::None),
         {Press(CaptureButton::Forward, 0), Release(CaptureButton::Forward, 1),
          Press(CaptureButton::Backward, 2), Release(CaptureButton::Backward, 3),
          Press(CaptureButton::Right, 4), Release(CaptureButton::Right, 5),
          Press(CaptureButton::Middle, 6), Release(CaptureButton::Middle, 7)},
         "00",
         {"1 Forward CODE:00A8", "2 Forward CODE:0028", "1 Backward CODE:00B0",
          "2 Backward CODE:0030", "1 RightKey CODE:00A2", "2 RightKey CODE:0022",
          "1 MiddleKey CODE:00A4", "2 MiddleKey CODE:0024"},
         8},
        {"either side's Ctrl, Shift and Alt record as the left-hand modifier bits",
         Options(DelayMode::None),
         {Down(163, 0), Up(163, 1), Down(161, 2), Up(160, 3), Down(165, 4), Up(165, 5), Down(91, 6),
          Up(91, 7)},
         "00",
         {"1 Ctrl CODE:8101", "2 Ctrl CODE:0101", "1 Shift CODE:8102", "2 Shift CODE:0102",
          "1 Alt CODE:8104", "2 Alt CODE:0104", "1 Left Windows CODE:8108",
          "2 Left Windows CODE:0108"},
         16},
        {"a key the listener does not name records as None; key 255 not at all",
         Options(DelayMode::None),
         {Down(0, 0), Up(0, 1), Down(255, 2), Up(255, 3)},
         "00",
         {"1 None CODE:8200", "2 None CODE:0200"},
         4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Recorded r = Record(c.options, c.edges);
        EXPECT_EQ(r.lines.header, c.header);
        EXPECT_EQ(r.lines.events, c.events);
        EXPECT_EQ(r.bytes, c.bytes);
        EXPECT_FALSE(r.capacityReached);
    }
}

TEST(MacroRecorderTest, APressFitsWhileTheHeadroomIsLeft) {
    struct Case {
        DelayMode append;
        DelayMode insert;
        int used; // bytes already used of 186
        bool fits;
    };
    // The room is 186 bytes. With a no-delay option in either group, a press fits while at most
    // 180 bytes are used; otherwise the limit is 174.
    const Case cases[] = {
        {DelayMode::None, DelayMode::Recorded, 180, true},
        {DelayMode::None, DelayMode::Recorded, 181, false},
        {DelayMode::Recorded, DelayMode::None, 180, true}, // either group's no-delay option
        {DelayMode::Recorded, DelayMode::Recorded, 174, true},
        {DelayMode::Recorded, DelayMode::Recorded, 175, false},
        {DelayMode::Fixed, DelayMode::Fixed, 175, false},
    };
    for (const auto& c : cases) {
        for (const bool mouse : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.used << (mouse ? " mouse" : " key"));
            RecordingOptions options = AppendRecordingOptions(c.append, 10, c.insert, true);
            // startByteCount gives the bytes the macro already uses when recording starts.
            options.startByteCount = c.used;
            const Recorded r = Record(options, {mouse ? Press(Left, 0) : Down(A, 0)});
            EXPECT_EQ(r.lines.events.size(), c.fits ? 1u : 0u);
            // A key that does not fit closes the keyboard; a mouse press is dropped and its
            // count raised by the headroom instead.
            EXPECT_EQ(r.capacityReached, !c.fits && !mouse);
            if (mouse && !c.fits) {
                EXPECT_EQ(r.bytes, c.used + options.headroom);
            }
        }
    }
}

TEST(MacroRecorderTest, OnceAKeyDidNotFitTheKeyboardIsIgnoredButReleasesThatFitAreKept) {
    RecordingOptions options = Options(DelayMode::None);
    options.startByteCount = 180;
    const Recorded r = Record(
        options, {Press(Left, 0), Down(A, 1), Up(A, 2), Release(Left, 3), Down(B, 4), Up(B, 5)});
    // Trace: 180 + 1 for the Left press = 181, so A down no longer fits and closes the keyboard. A
    // up, B down and B up are then dropped, while the Left release still fits: 181 + 1 = 182.
    EXPECT_TRUE(r.capacityReached);
    EXPECT_EQ(r.lines.events, (Lines{"1 LeftKey CODE:00A1", "2 LeftKey CODE:0021"}));
    EXPECT_EQ(r.bytes, 182);
}

TEST(MacroRecorderTest, ADroppedMousePressKeepsItsReleaseOutToo) {
    RecordingOptions options = Options(DelayMode::None);
    options.startByteCount = 181;
    // 181 is past the 180 limit, so the press is dropped and the count rises by the headroom of 6
    // to 187; its release is left out as well.
    const Recorded r = Record(options, {Press(Left, 0), Release(Left, 1)});
    EXPECT_TRUE(r.lines.events.empty());
    EXPECT_EQ(r.bytes, 187);
}

TEST(MacroRecorderTest, TheRecordingStopsWhenTheRoomIsUsedUp) {
    RecordingOptions options = Options(DelayMode::None);
    options.startByteCount = 184;
    // A release that fits fills the room to 186; the next key edge stops the recording and is
    // not recorded.
    const Recorded r = Record(options, {Up(A, 0), Up(B, 1), Down(A, 2)});
    EXPECT_TRUE(r.stopRequested);
    EXPECT_EQ(r.lines.events, (Lines{"2 A CODE:0204"}));
    EXPECT_EQ(r.bytes, 186);
}

TEST(MacroRecorderTest, OnePassTakesUpRaisedFlagsInTheirOrder) {
    MacroRecorder recorder;
    recorder.Start({}, Options(DelayMode::None));
    recorder.SetMouseEventFlag(MouseEdge::BackwardUp);
    recorder.SetMouseEventFlag(MouseEdge::RightUp);
    recorder.SetMouseEventFlag(MouseEdge::LeftDown);
    // Flags are raised as BackwardUp, RightUp, LeftDown, but the pass writes LeftDown first, then
    // RightUp and BackwardUp, and clears each flag it takes.
    EXPECT_TRUE(recorder.MousePass(milliseconds(5)).linesChanged);
    EXPECT_EQ(recorder.Lines().events,
              (Lines{"1 LeftKey CODE:00A1", "2 RightKey CODE:0022", "2 Backward CODE:0030"}));
    EXPECT_FALSE(recorder.MouseEventFlag(MouseEdge::LeftDown));
    // The selection ends on the last written line, index 2.
    EXPECT_EQ(recorder.SelectedRow(), 2);
    // A stopped recorder raises no flag and writes nothing.
    recorder.Stop();
    recorder.SetMouseEventFlag(MouseEdge::LeftDown);
    EXPECT_FALSE(recorder.MouseEventFlag(MouseEdge::LeftDown));
    EXPECT_FALSE(
        recorder.KeyboardHook1Receive(A, KeyboardHookState::On, milliseconds(6)).linesChanged);
}

TEST(MacroRecorderTest, TheListenerReportsOnOffAndRepeatByItsDownCounter) {
    KeyboardListener listener;
    // The listener counts downs: the first is On and later ones are Repeat, so RepeatCount is 2
    // after two. An up gives Off and resets the count, so the next down is On again.
    EXPECT_EQ(listener.Edge(true), KeyboardHookState::On);
    EXPECT_EQ(listener.Edge(true), KeyboardHookState::Repeat);
    EXPECT_EQ(listener.RepeatCount(), 2);
    EXPECT_EQ(listener.Edge(false), KeyboardHookState::Off);
    EXPECT_EQ(listener.Edge(false), KeyboardHookState::Off);
    EXPECT_EQ(listener.Edge(true), KeyboardHookState::On);
}

TEST(MacroRecorderTest, TheRecordButtonActsOnlyWithALibraryMacroSelected) {
    // With the second argument true, the first picks Start when false and Stop when true; with it
    // false the click does nothing either way.
    EXPECT_EQ(RecordButtonClick(false, true), RecordButtonAction::Start);
    EXPECT_EQ(RecordButtonClick(true, true), RecordButtonAction::Stop);
    EXPECT_EQ(RecordButtonClick(false, false), RecordButtonAction::Nothing);
    EXPECT_EQ(RecordButtonClick(true, false), RecordButtonAction::Nothing);
}

MacroLines ThreeEvents() {
    // Row 1 of these three event lines is the 100 ms delay.
    return MacroLines{"10", {"1 Q CODE:8214", "0 100", "2 Q CODE:0214"}};
}

TEST(InsertRecordingTest, LinesGoBeforeOrAfterTheSelectedEventInTheirOrder) {
    struct Case {
        InsertSide side;
        DelayMode delay;
        int row;
        Lines events;
        int selected;
    };
    // Front inserts before the row and the selection follows the original line (row 1 moves to 3).
    // Back inserts after it and selects the last inserted line. In the last case the 5000 ms gap
    // before the mouse press splits into 2040 + 2040 + 920, and Q moves from row 0 to 5.
    const Case cases[] = {
        {InsertSide::Front,
         DelayMode::None,
         1,
         {"1 Q CODE:8214", "1 A CODE:8204", "2 A CODE:0204", "0 100", "2 Q CODE:0214"},
         3},
        {InsertSide::Back,
         DelayMode::None,
         1,
         {"1 Q CODE:8214", "0 100", "1 A CODE:8204", "2 A CODE:0204", "2 Q CODE:0214"},
         3},
        {InsertSide::Back,
         DelayMode::Fixed,
         2,
         {"1 Q CODE:8214", "0 100", "2 Q CODE:0214", "1 A CODE:8204", "0 50", "2 A CODE:0204"},
         5},
        {InsertSide::Front,
         DelayMode::Recorded,
         0,
         {"1 A CODE:8204", "0 2040", "0 2040", "0 920", "1 LeftKey CODE:00A1", "1 Q CODE:8214",
          "0 100", "2 Q CODE:0214"},
         5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.row);
        const RecordingOptions options =
            InsertRecordingOptions(DelayMode::Recorded, 32, c.delay, 50, 20, c.row, c.side);
        // The capacity stays 186 and the start count is the stored length 20, while the insert
        // delay mode and its 50 ms apply, as the Fixed case writes 0 50.
        EXPECT_EQ(options.capacity, 186);
        EXPECT_EQ(options.startByteCount, 20);
        MacroRecorder recorder;
        recorder.Start(ThreeEvents(), options);
        const bool mouse = c.delay == DelayMode::Recorded;
        // Recorded cases end with a mouse press 5000 ms later so that the gap splits; the others
        // release A 100 ms later.
        for (const auto& edge : {Down(A, 0), mouse ? Press(Left, 5000) : Up(A, 100)})
            recorder.Take(edge);
        EXPECT_EQ(recorder.SelectedRow(), c.selected);
        // The header 10 is kept from the starting lines.
        EXPECT_EQ(recorder.Stop(), (MacroLines{"10", c.events}));
    }
}

TEST(InsertRecordingTest, StartsOnlyWithASelectedRowAndRoomInTheStoredMacro) {
    MacroLibrary library{};
    // Byte 1 of an entry's block is what StoredMacroLength returns as the stored length in EEPROM
    // mode.
    library[3].block[1] = 185;
    EXPECT_EQ(StoredMacroLength(true, library, 3), 185);
    EXPECT_EQ(StoredMacroLength(false, library, 3), 0); // driver mode: table unused
    // An index past the library gives 0.
    EXPECT_EQ(StoredMacroLength(true, library, 100), 0);
    // A row must be selected and the stored length must be below 186.
    EXPECT_TRUE(CanStartInsertRecording(0, 185));
    EXPECT_FALSE(CanStartInsertRecording(0, 186));
    EXPECT_FALSE(CanStartInsertRecording(std::nullopt, 0));
}

TEST(InsertRecordingTest, CancelRestoresTheStoredMacroAndOkStoresTheInsertedKeys) {
    MacroBlock stored{};
    ASSERT_TRUE(EncodeMacroLines(ThreeEvents(), {}, stored).ok());
    const MacroLines shown = DecodeMacroContent(stored).lines;

    MacroRecorder recorder;
    // stored[1] supplies the current length as the starting byte count, and the recorder works on
    // the decoded copy, not on stored.
    recorder.Start(shown, InsertRecordingOptions(DelayMode::None, 0, DelayMode::None, 0, stored[1],
                                                 0, InsertSide::Back));
    recorder.Take(Down(B, 0));
    recorder.Take(Up(B, 1));
    const MacroLines inserted = recorder.Stop();
    // B down and up add two lines after row 0.
    ASSERT_EQ(inserted.events.size(), shown.events.size() + 2);

    // Cancel: the lines are rebuilt from what is stored, which the recording did not touch.
    EXPECT_EQ(DecodeMacroContent(stored).lines, shown);
    // OK: the lines with the inserted keys are encoded into the macro.
    ASSERT_TRUE(EncodeMacroLines(inserted, {}, stored).ok());
    // Encoding and decoding again gives back the inserted event lines unchanged.
    EXPECT_EQ(DecodeMacroContent(stored).lines.events, inserted.events);
}

} // namespace
} // namespace orln7a
