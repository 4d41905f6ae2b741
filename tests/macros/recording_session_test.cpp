/*
 * Tests RecordingSession, which sits between an input capture and a macro recorder. Start turns
 * the capture on, and each captured edge is queued while the owner is called back. TakeUp then
 * moves the queued edges into the recorder's lines on the owner's own thread, and Stop takes up
 * what is left and turns the capture off. The tests drive a FakeInputCapture by hand and count the
 * callbacks. The last test feeds from a second thread while the main thread waits on a condition
 * variable.
 */
#include "macros/recording_session.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace orln7a {
namespace {

using std::chrono::milliseconds;
using Lines = std::vector<std::string>;

// Builds append options with DelayMode::None and 0 first and DelayMode::Recorded third, and the
// expected lines below carry key lines only. The eeprom flag is passed through, and the threaded
// test turns it off.
RecordingOptions NoDelays(bool eeprom = true) {
    return AppendRecordingOptions(DelayMode::None, 0, DelayMode::Recorded, eeprom);
}

// Member order matters: capture and wakeUps are built before session, which keeps the capture and
// a callback that counts into wakeUps through this.
struct Rig {
    FakeInputCapture capture;
    int wakeUps = 0;
    RecordingSession session{capture, [this] { ++wakeUps; }};
};

TEST(RecordingSessionTest, EdgesWaitForOneWakeUpAndAreTakenUpInTheirOrder) {
    Rig rig;
    ASSERT_TRUE(rig.session.Start({}, NoDelays()));
    EXPECT_TRUE(rig.capture.Running());
    rig.capture.Feed(InputEdge::Key('A', true, milliseconds(0)));
    rig.capture.Feed(InputEdge::Button(CaptureButton::Right, true, milliseconds(1)));
    rig.capture.Feed(InputEdge::Key('A', false, milliseconds(2)));
    // Three edges give only one wake-up, because the owner is woken once for edges that pile up
    // before it takes them up.
    EXPECT_EQ(rig.wakeUps, 1);
    EXPECT_EQ(rig.session.Waiting(), 3u);
    EXPECT_TRUE(rig.session.Recorder().Lines().Empty()); // nothing is built off the owner

    // The lines follow the feed order, with the key press, the right press and the key release.
    EXPECT_TRUE(rig.session.TakeUp().linesChanged);
    EXPECT_EQ(rig.session.Recorder().Lines().events,
              (Lines{"1 A CODE:8204", "1 RightKey CODE:00A2", "2 A CODE:0204"}));
    // The queue was emptied by TakeUp, so this single edge wakes the owner a second time.
    rig.capture.Feed(InputEdge::Button(CaptureButton::Right, false, milliseconds(3)));
    EXPECT_EQ(rig.wakeUps, 2);

    // Stop takes up what was captured before it, then nothing more arrives.
    const MacroLines lines = rig.session.Stop();
    // The right-button release fed after the last TakeUp still becomes the final line, because
    // Stop takes it up first.
    EXPECT_EQ(lines.events.back(), "2 RightKey CODE:0022");
    EXPECT_FALSE(rig.capture.Running());
    EXPECT_FALSE(rig.session.Active());
    // Once stopped, fed edges are dropped rather than queued.
    rig.capture.Feed(InputEdge::Key('B', true, milliseconds(4)));
    EXPECT_EQ(rig.session.Waiting(), 0u);
    // A second Stop hands back the same lines, so calling it again neither loses nor changes the
    // recording.
    EXPECT_EQ(rig.session.Stop(), lines);
}

// While suppression is on, only left-button edges are dropped: the right pair fed meanwhile is
// kept, and a left press after clearing the flag is recorded.
TEST(RecordingSessionTest, ALeftClickOverTheRecordButtonIsNotRecorded) {
    Rig rig;
    ASSERT_TRUE(rig.session.Start({}, NoDelays()));
    rig.session.SetSuppressLeftButton(true);
    for (const auto button : {CaptureButton::Left, CaptureButton::Right}) {
        rig.capture.Feed(InputEdge::Button(button, true, milliseconds(0)));
        rig.capture.Feed(InputEdge::Button(button, false, milliseconds(1)));
    }
    rig.session.SetSuppressLeftButton(false);
    rig.capture.Feed(InputEdge::Button(CaptureButton::Left, true, milliseconds(2)));
    EXPECT_EQ(rig.session.Stop().events,
              (Lines{"1 RightKey CODE:00A2", "2 RightKey CODE:0022", "1 LeftKey CODE:00A1"}));
}

TEST(RecordingSessionTest, AFullMacroStopsTheRecordingAndTheCapture) {
    Rig rig;
    RecordingOptions options = NoDelays();
    // Starting from a byte count of 184, only the first of three releases ends up in the lines,
    // and TakeUp reports that it stopped by itself.
    options.startByteCount = 184;
    ASSERT_TRUE(rig.session.Start({}, options));
    rig.capture.Feed(InputEdge::Key('A', false, milliseconds(0)));
    rig.capture.Feed(InputEdge::Key('B', false, milliseconds(1)));
    rig.capture.Feed(InputEdge::Key('C', false, milliseconds(2)));
    const auto result = rig.session.TakeUp();
    EXPECT_TRUE(result.stoppedAutomatically);
    EXPECT_FALSE(rig.capture.Running());
    EXPECT_FALSE(rig.session.Active());
    // Stop after an automatic stop still returns what was recorded.
    EXPECT_EQ(rig.session.Stop().events, (Lines{"2 A CODE:0204"}));
    // A new recording starts the capture again, from empty lines.
    ASSERT_TRUE(rig.session.Start({}, NoDelays()));
    // The restart starts the capture a second time and clears the recorder's lines.
    EXPECT_EQ(rig.capture.StartCount(), 2u);
    EXPECT_TRUE(rig.session.Recorder().Lines().Empty());
}

// The capture feeding from its own thread while the owner waits on a condition and takes the
// edges up on its thread, as the window's event loop does.
TEST(RecordingSessionTest, EdgesFromAnotherThreadAllArriveInOrder) {
    FakeInputCapture capture;
    std::mutex mutex;
    std::condition_variable woken;
    bool pending = false;
    // The flag is set under the mutex before notifying, so a wake-up sent before the main thread
    // waits is not lost.
    RecordingSession session(capture, [&] {
        std::lock_guard lock(mutex);
        pending = true;
        woken.notify_one();
    });
    ASSERT_TRUE(session.Start({}, NoDelays(false)));

    // Each key gives one press and one release, so 400 lines are expected.
    constexpr int kKeys = 200;
    std::thread feeder([&] {
        for (int i = 0; i < kKeys; ++i) {
            const int key = 'A' + i % 26;
            capture.Feed(InputEdge::Key(key, true, milliseconds(2 * i)));
            capture.Feed(InputEdge::Key(key, false, milliseconds(2 * i + 1)));
        }
    });
    // One wake-up can stand for many edges, so the loop keeps taking up until all 400 lines are
    // built.
    while (session.Recorder().Lines().events.size() < 2 * kKeys) {
        std::unique_lock lock(mutex);
        // The predicate covers spurious wake-ups and notifications that came before the wait.
        woken.wait(lock, [&] { return pending; });
        pending = false;
        // The mutex is released before TakeUp, so the feeder's callback can set the flag while
        // edges are being moved.
        lock.unlock();
        session.TakeUp();
    }
    feeder.join();
    const MacroLines lines = session.Stop();
    ASSERT_EQ(lines.events.size(), 2u * kKeys);
    for (int i = 0; i < kKeys; ++i) {
        const char key = static_cast<char>('A' + i % 26);
        // Press lines start "1 " and release lines start "2 ", each followed by the key, in feed
        // order. For example, i = 27 gives key 'B' at events 54 and 55.
        EXPECT_EQ(lines.events[2 * i].substr(0, 3), std::string("1 ") + key);
        EXPECT_EQ(lines.events[2 * i + 1].substr(0, 3), std::string("2 ") + key);
    }
}

} // namespace
} // namespace orln7a
