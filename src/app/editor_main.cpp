// orln7a-editor: the configuration editor window.
//
//   orln7a-editor                    the mouse among this PC's HID devices
//   orln7a-editor --simulate FILE    a simulated mouse whose memory persists in FILE (demo)
//   orln7a-editor --version          prints the version, without opening a window

#include "app/display_set.h"
#include "app/simulated_device.h"
#include "app/single_instance.h"
#include "app/tform1.h"
#include "oem/oem_settings.h"
#include "oem/resource_catalogue.h"
#include "ui/font_warmup.h"
#include "ui/startup_probe.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    // Before the application: it needs no display.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("orln7a-editor %s\n", ORLN7A_VERSION);
            return 0;
        }
    }
    // Decoding the first page's artwork and loading the font configuration overlap with
    // connecting to the display.
    orln7a::PrefetchSkinImages(orln7a::FirstPaintArtwork());
    orln7a::LoadFontConfigurationAhead();
    QApplication app(argc, argv);
    app.setApplicationName("orln7a-editor");

    orln7a::SingleInstanceGuard guard;
    if (guard.AskRunningInstanceToShow())
        return 0;
    guard.Listen();

    const auto oem = orln7a::LoadOemSettings();
    if (!oem) {
        QMessageBox::critical(
            nullptr, "orln7a-editor",
            QString::fromStdString("The editor cannot start: " + oem.error().detail));
        return 1;
    }

    orln7a::DeviceSetup device;
    const QStringList args = app.arguments();
    if (const auto at = args.indexOf("--simulate"); at >= 0) {
        if (at + 1 >= args.size()) {
            QMessageBox::critical(nullptr, "orln7a-editor", "--simulate needs a memory FILE");
            return 2;
        }
        auto simulated = orln7a::MakeSimulatedDevice(args[at + 1].toStdString(),
                                                     std::make_unique<orln7a::SystemClock>());
        if (!simulated) {
            QMessageBox::critical(nullptr, "orln7a-editor",
                                  QString::fromStdString(simulated.error().detail));
            return 1;
        }
        device = std::move(simulated->setup);
    }

    // The task bar shows the language table's title (the form sets it with each language);
    // the window keeps its own caption.
    orln7a::TForm1 form(*oem, std::move(device));
    // The settings, language tables, default images and the first page's pictures are read;
    // other pages decode their pictures when they first show.
    orln7a::ReleaseAllResourcePages();
    QObject::connect(&guard, &orln7a::SingleInstanceGuard::showRequested, &form,
                     &orln7a::TForm1::BringToFront);
    orln7a::WatchFirstPaint(form);
    form.show();
    form.CreateLoadingWindow();
    return app.exec();
}
