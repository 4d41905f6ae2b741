// The window shell on the offscreen platform, driven by objectName.

#include "app/loading_window.h"
#include "app/tform1.h"
#include "device/simulated_backend.h"
#include "oem/oem_settings.h"
#include "test_dialogs.h"
#include "ui/skin_label.h"

#include <QSignalSpy>
#include <QtTest>

using namespace orln7a;

// A HID system without the mouse, so the window stays in its no-device state.
DeviceSetup NoMouse() {
    // A simulated HID backend with no device added, plus a fake clock.
    DeviceSetup setup;
    setup.backend = std::make_unique<SimulatedHidBackend>();
    setup.clock = std::make_unique<FakeClock>();
    return setup;
}

// Builds the main window without a mouse and checks its size, pages, overlay, loading window and
// rendering by objectName.
class ShellTest : public QObject {
    Q_OBJECT
    testing::RecordingDialogs dialogs;

    // Stops the whole test run when the OEM settings fail to load or the window is never exposed.
    std::unique_ptr<TForm1> MakeForm() {
        auto oem = LoadOemSettings();
        if (!oem)
            qFatal("%s", oem.error().detail.c_str());
        auto form = std::make_unique<TForm1>(*oem, NoMouse());
        form->show();
        form->CreateLoadingWindow();
        if (!QTest::qWaitForWindowExposed(form.get()))
            qFatal("window not exposed");
        return form;
    }

private slots:
    void windowTakesTheBackgroundsSizeAndIsBorderless() {
        auto form = MakeForm();
        // The window and its design size are both 1030 by 662.
        QCOMPARE(form->size(), QSize(1030, 662));
        QCOMPARE(form->designSize(), QSize(1030, 662));
        QVERIFY(form->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(form->windowTitle(), QString("ORLN7A Gaming Mouse v1."));
        QCOMPARE(form->currentPage(), 1);
        // Pages 1 to 5 each fill the design size and each has its own base image.
        for (int n = 1; n <= 5; ++n) {
            auto* page = form->findChild<QWidget*>(QString("gbPage%1").arg(n));
            QVERIFY(page);
            QCOMPARE(page->size(), form->designSize());
            QVERIFY(form->findChild<QWidget*>(QString("Img_Base_%1").arg(n)));
        }
    }

    void busyOverlaySwallowsClicksOnTheEditorsButNotTheChrome() {
        auto form = MakeForm();
        // With no mouse the busy overlay is up from the start.
        QVERIFY(form->BusyOverlayVisible());
        auto* key = form->findChild<SkinLabel*>("Key1");
        QVERIFY(key && key->isVisible());
        QSignalSpy clicks(key, &SkinLabel::clicked);
        const QPoint at = key->geometry().center();
        auto* page = form->page(1);
        // The overlay lies over the key, so a click at the key's centre reaches the overlay and
        // the key's clicked signal stays silent.
        QCOMPARE(page->childAt(at)->objectName(), QString("Disable_All_1"));
        QTest::mouseClick(page->childAt(at), Qt::LeftButton, {}, at);
        QCOMPARE(clicks.count(), 0);

        // Once the overlay is hidden, the same point hits the key itself.
        form->HideBusyOverlay();
        QVERIFY(!form->BusyOverlayVisible());
        QCOMPARE(page->childAt(at), key);
        QTest::mouseClick(key, Qt::LeftButton, {}, key->rect().center());
        QCOMPARE(clicks.count(), 1);

        // The window can be closed without a mouse.
        form->ShowBusyOverlay();
        auto* exit = form->findChild<SkinLabel*>("Btn_Exit_1");
        // The exit button lies above the overlay, so it is clickable while the overlay is shown.
        QCOMPARE(page->childAt(exit->geometry().center()), exit);
        QTest::mouseClick(exit, Qt::LeftButton, {}, exit->rect().center());
        QVERIFY(!form->isVisible());
    }

    void loadingWindowCentres() {
        auto form = MakeForm();
        form->move(100, 50);
        TFormLoadingUI* loading = form->loadingWindow();
        QVERIFY(loading);
        QCOMPARE(loading->size(), QSize(206, 196));
        QVERIFY(loading->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(!loading->isVisible());
        form->ShowLoadingWindow();
        QVERIFY(loading->isVisible());
        // Centred on the frame: with a 1030 by 662 frame the offsets are (1030-206)/2 = 412 and
        // (662-196)/2 = 233.
        const QRect main = form->frameGeometry();
        QCOMPARE(loading->pos(), QPoint(main.left() + (main.width() - 206) / 2,
                                        main.top() + (main.height() - 196) / 2));
        const int frame = loading->waitGif()->frame();
        // 250 ms gives the animation time to move to another frame.
        QTest::qWait(250);
        QVERIFY(loading->waitGif()->frame() != frame); // the wait image moves
        form->HideLoadingWindow();
        QVERIFY(!loading->isVisible());
    }

    void loadingWindowStartsFortyPixelsBelowCentre() {
        auto oem = LoadOemSettings();
        TForm1 form(*oem, NoMouse());
        // The window is not shown here; the loading window is placed at creation.
        form.move(-30, -20); // a small screen gives negative positions; kept as they are
        form.CreateLoadingWindow();
        const QRect main = form.frameGeometry();
        // At creation the loading window sits 40 pixels lower than the centred position used when
        // it is shown.
        QCOMPARE(form.loadingWindow()->pos(), QPoint(main.left() + (main.width() - 206) / 2,
                                                     main.top() + (main.height() - 196) / 2 + 40));
        // Creating the loading window also starts the first device timer.
        QVERIFY(form.devTimerFirst()->isActive());
    }

    void shellRenders() {
        auto form = MakeForm();
        const QImage shot = form->grab().toImage();
        QCOMPARE(shot.size(), form->size());
        // Set ORLN7A_SCREENSHOTS to a folder to keep the grabbed image.
        const QString dir = QString::fromLocal8Bit(qgetenv("ORLN7A_SCREENSHOTS"));
        if (!dir.isEmpty()) {
            QDir().mkpath(dir);
            QVERIFY(shot.save(dir + "/shell.png"));
        }
        // The background artwork, not an empty window.
        QSet<QRgb> colours;
        // Samples every 13th column of every 17th row; more than two distinct colours means
        // artwork was drawn.
        for (int y = 0; y < shot.height(); y += 17)
            for (int x = 0; x < shot.width(); x += 13)
                colours.insert(shot.pixel(x, y));
        QVERIFY(colours.size() > 2);
    }
};

QTEST_MAIN(ShellTest)
#include "shell_test.moc"
