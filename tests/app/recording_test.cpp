// Recording without a desktop-wide capture: the editor window's own keys and clicks, taken up
// on the UI thread through the queued wake-up, on the offscreen platform.

#include "app/focus_input_capture.h"
#include "device/clock.h"
#include "macros/macro_recording.h"

#include <QSignalSpy>
#include <QWidget>
#include <QWindow>
#include <QtTest>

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
};

QTEST_MAIN(RecordingTest)
#include "recording_test.moc"
