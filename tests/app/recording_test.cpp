// Recording without a desktop-wide capture: the editor window's own keys and clicks, taken up
// on the UI thread through the queued wake-up, on the offscreen platform.

#include "app/focus_input_capture.h"
#include "device/clock.h"
#include "macros/macro_recording.h"

#include <QSignalSpy>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <QtTest>

#include <thread>

using namespace orln7a;

class RecordingTest : public QObject {
    Q_OBJECT

private slots:
    void keysAndClicksOfTheWindowAreRecordedAndTheUserIsToldOnce() {
        QWidget window;
        window.resize(200, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        FakeClock clock;
        MacroRecording recording(std::make_unique<FocusInputCapture>(window, clock));
        QSignalSpy active(&recording, &MacroRecording::activeChanged);
        QSignalSpy changed(&recording, &MacroRecording::linesChanged);

        QVERIFY(!recording.SeesWholeDesktop());
        QVERIFY(recording.TakeWindowOnlyNotice());
        QVERIFY(!recording.TakeWindowOnlyNotice());

        QVERIFY(recording.Start(
            {}, AppendRecordingOptions(DelayMode::Recorded, 0, DelayMode::Recorded, true)));
        QCOMPARE(active.count(), 1);
        QWindow* handle = window.windowHandle();
        QTest::keyPress(handle, Qt::Key_A);
        clock.SleepFor(std::chrono::milliseconds(250));
        QTest::keyRelease(handle, Qt::Key_A);
        clock.SleepFor(std::chrono::milliseconds(5000));
        QTest::mouseClick(handle, Qt::RightButton, {}, QPoint(10, 10));
        // The lines are built when the queued wake-up is answered, on this thread.
        QTRY_VERIFY(recording.Lines().events.size() == 8);
        QVERIFY(changed.count() >= 1);
        QCOMPARE(recording.SelectedRow(), 7);

        const MacroLines lines = recording.Stop();
        QCOMPARE(active.count(), 2);
        QCOMPARE(active.last().first().toBool(), false);
        const std::vector<std::string> expected = {
            "1 A CODE:8204", "0 250", "2 A CODE:0204",        "0 2040",
            "0 2040",        "0 920", "1 RightKey CODE:00A2",
        };
        QCOMPARE(lines.header, std::string("10"));
        QVERIFY(std::equal(expected.begin(), expected.end(), lines.events.begin()));
        QCOMPARE(lines.events.back(), std::string("2 RightKey CODE:0022"));

        // Stopped: the window's input is no longer watched.
        QTest::keyClick(handle, Qt::Key_B);
        QCoreApplication::processEvents();
        QCOMPARE(recording.Lines().events.size(), std::size_t{8});
    }

    // A capture on its own thread, as the X11 one: its wake-ups reach the UI thread as queued
    // calls, and the automatic stop is signalled there too.
    void edgesFromTheCaptureThreadAreTakenUpOnTheUiThread() {
        auto owned = std::make_unique<FakeInputCapture>();
        FakeInputCapture& capture = *owned;
        MacroRecording recording(std::move(owned));
        QSignalSpy stopped(&recording, &MacroRecording::stoppedAutomatically);
        QSignalSpy active(&recording, &MacroRecording::activeChanged);
        QThread* uiThread = QThread::currentThread();
        bool changedOnUiThread = true;
        connect(&recording, &MacroRecording::linesChanged, this, [&] {
            changedOnUiThread = changedOnUiThread && QThread::currentThread() == uiThread;
        });

        RecordingOptions options =
            AppendRecordingOptions(DelayMode::None, 0, DelayMode::Recorded, true);
        options.startByteCount = 178; // room for four key lines, then a full macro
        QVERIFY(recording.Start({}, options));
        std::thread feeder([&capture] {
            for (int i = 0; i < 6; ++i)
                capture.Feed(InputEdge::Key('A' + i, false, std::chrono::milliseconds(i)));
        });
        feeder.join();
        QTRY_COMPARE(stopped.count(), 1);
        QVERIFY(changedOnUiThread);
        QVERIFY(!recording.Active());
        QVERIFY(!capture.Running());
        QCOMPARE(active.count(), 2);
        const MacroLines lines = recording.Stop();
        QCOMPARE(lines.events.size(), std::size_t{4});
        QCOMPARE(active.count(), 2); // no second unlock
    }
};

QTEST_MAIN(RecordingTest)
#include "recording_test.moc"
