// The window with a simulated mouse: plugging in reads it and unlocks the pages, unplugging
// returns to the no-device state with its message.

#include "app/device_controller.h"
#include "app/tform1.h"
#include "device/simulated_backend.h"
#include "test_dialogs.h"

#include <QtTest>

using namespace orln7a;

// Each slot builds its own window on a SimulatedHidBackend and calls DevTimerTimer directly, so
// every poll is one step the test controls. dialogs records each message the window shows.
class DeviceWindowTest : public QObject {
    Q_OBJECT

    testing::RecordingDialogs dialogs;

private slots:
    void plugReadsTheMouseAndUnplugLocksThePages() {
        auto oem = LoadOemSettings();
        QVERIFY(oem);
        // The mouse keeps a reference to the clock. Moving the unique_ptr into DeviceSetup moves
        // ownership but not the object, so the reference stays valid while the form lives.
        auto clock = std::make_unique<FakeClock>();
        auto mouse = std::make_shared<SimulatedMouse>(*clock);
        Bytes levels = {5};
        auto backendOwned = std::make_unique<SimulatedHidBackend>();
        // The raw pointer is taken before ownership moves into the form, so the test can still
        // plug and unplug devices through it.
        SimulatedHidBackend* backend = backendOwned.get();
        DeviceSetup setup{std::move(backendOwned), std::move(clock), nullptr, nullptr};
        TForm1 form(*oem, std::move(setup));
        form.show();
        // The loading window's overlay stands for the no-device state. Clearing messages here
        // leaves only what the polls below produce.
        form.CreateLoadingWindow();
        dialogs.messages.clear();

        form.device().DevTimerTimer(); // nothing plugged: nothing changes
        QVERIFY(form.BusyOverlayVisible());
        QVERIFY(!form.state().deviceReady);

        backend->Plug({SimulatedHidBackend::MouseInterfaceInfo("/dev/hidraw-sim"), mouse});
        form.device().DevTimerTimer();
        QVERIFY(form.state().deviceReady);
        QVERIFY(!form.BusyOverlayVisible());
        QVERIFY(form.devTimer()->isActive());
        QVERIFY(!form.devTimerFirst()->isActive());
        QVERIFY(dialogs.messages.isEmpty());
        // One poll read the mouse exactly once and closed its session afterwards.
        QCOMPARE(mouse->ReloadCount(), 1);
        QVERIFY(!mouse->SessionOpen());

        backend->Unplug("/dev/hidraw-sim");
        form.device().DevTimerTimer();
        QVERIFY(!form.state().deviceReady);
        QVERIFY(form.BusyOverlayVisible());
        // Unplugging returns to page 1 and shows the connect message once.
        QCOMPARE(form.currentPage(), 1);
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0], QString("Please Connect the USB Device\r\rPlease check your "
                                              "device is attached to USB port"));
    }

    void rejectedMouseIsReportedAndStaysLocked() {
        auto oem = LoadOemSettings();
        auto clock = std::make_unique<FakeClock>();
        auto mouse = std::make_shared<SimulatedMouse>(*clock);
        // 7 and 9 at 0x36 are the same pair the ctl tests pass as ids=7,9, and here too the mouse
        // is refused with the id message.
        mouse->SetMemory(0x36, Bytes{7, 9});
        auto backend = std::make_unique<SimulatedHidBackend>();
        // The mouse is plugged before the form exists, so the very first poll sees it.
        backend->Plug({SimulatedHidBackend::MouseInterfaceInfo("/dev/hidraw-sim"), mouse});
        TForm1 form(*oem, DeviceSetup{std::move(backend), std::move(clock), nullptr, nullptr});
        form.show();
        dialogs.messages.clear();
        form.device().DevTimerTimer();
        QVERIFY(!form.state().deviceReady);
        QVERIFY(form.BusyOverlayVisible());
        QCOMPARE(dialogs.messages, QStringList{"The mouse manufacturer or product id error"});
    }

    void permissionProblemIsToldOncePerPlugIn() {
        auto oem = LoadOemSettings();
        auto clock = std::make_unique<FakeClock>();
        auto mouse = std::make_shared<SimulatedMouse>(*clock);
        auto backendOwned = std::make_unique<SimulatedHidBackend>();
        SimulatedHidBackend* backend = backendOwned.get();
        TForm1 form(*oem, DeviceSetup{std::move(backendOwned), std::move(clock), nullptr, nullptr});
        form.show();
        dialogs.messages.clear();
        // The third field makes this plug-in report a permission problem, which the window
        // explains by naming the rules file.
        backend->Plug({SimulatedHidBackend::MouseInterfaceInfo("/dev/hidraw-sim"), mouse, true});
        form.device().DevTimerTimer();
        const int told = static_cast<int>(dialogs.messages.filter("70-orln7a-editor.rules").size());
        QCOMPARE(told, 1);
        // Another device arriving makes the editor look again; it does not repeat itself.
        backend->Plug({SimulatedHidBackend::OtherInterfaceInfo("/dev/hidraw-kbd"), nullptr});
        // A second device arriving makes the window poll again, yet the rules message count stays
        // at one.
        form.device().DevTimerTimer();
        QCOMPARE(static_cast<int>(dialogs.messages.filter("70-orln7a-editor.rules").size()), 1);
    }
};

// Creates the Qt application and runs each private slot as a test.
QTEST_MAIN(DeviceWindowTest)
#include "device_window_test.moc"
