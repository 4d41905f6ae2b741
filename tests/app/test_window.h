#pragma once

// The whole window over a simulated HID system, for tests that drive it by objectName.

#include "app/device_controller.h"
#include "app/tform1.h"
#include "device/simulated_backend.h"
#include "oem/language_table.h"
#include "ui/skin_controls.h"
#include "ui/skin_label.h"

#include <QtTest>

#include <memory>

namespace orln7a::testing {

// A window over a simulated HID system; `plugged` puts the mouse in before start-up. Tests
// reach controls of every page by name, so every page is built unless `lazyPages` asks for
// the window as it starts, with pages built when they first show.
struct Window {
    explicit Window(bool plugged, LoadedOemSettings oem = *LoadOemSettings(),
                    bool lazyPages = false) {
        auto clockOwned = std::make_unique<FakeClock>();
        clock = clockOwned.get();
        mouse = std::make_shared<SimulatedMouse>(*clockOwned);
        auto backendOwned = std::make_unique<SimulatedHidBackend>();
        backend = backendOwned.get();
        if (plugged)
            Plug();
        auto inputOwned = std::make_unique<FakeInputCapture>();
        input = inputOwned.get();
        form = std::make_unique<TForm1>(oem,
                                        DeviceSetup{std::move(backendOwned), std::move(clockOwned),
                                                    nullptr, std::move(inputOwned)});
        if (!lazyPages)
            form->BuildAllPages();
        form->show();
    }
    void Plug() { backend->Plug({SimulatedHidBackend::MouseInterfaceInfo("/dev/sim"), mouse}); }
    // One polling tick, as the timers give them.
    void Poll() { form->device().DevTimerTimer(); }
    SkinControls& c() { return form->controls(); }
    void Click(const QString& name) {
        SkinLabel* label = c().Label(name);
        QVERIFY2(label, qPrintable(name));
        QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());
    }
    QString Caption(const QString& name) { return c().CaptionOf(name); }
    // The pointer enters the widget with that name.
    void Hover(const QString& name) {
        QWidget* w = c().Find(name);
        QVERIFY2(w, qPrintable(name));
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QCoreApplication::sendEvent(w, &enter);
    }

    FakeClock* clock = nullptr;
    std::shared_ptr<SimulatedMouse> mouse;
    SimulatedHidBackend* backend = nullptr;
    // Where a macro recording takes its keys and clicks from.
    FakeInputCapture* input = nullptr;
    std::unique_ptr<TForm1> form;
};

// The text of a language key in display set 1..3.
inline QString Text(int table, const char* key) {
    return QString::fromStdString(
        BuiltInLanguageTables()[static_cast<std::size_t>(table - 1)].Text(key));
}

} // namespace orln7a::testing
