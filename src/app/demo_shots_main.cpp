// orln7a-demo-shots: starts the editor window against the simulated mouse, as the editor does,
// and saves a picture of each page of each display set into a folder, so the program can be seen
// working on a machine without a screen. With --scenario it runs the window through the steps
// of a scenario file instead (README, "Scenarios").
//
//   orln7a-demo-shots OUTPUT_DIR
//   orln7a-demo-shots --scenario FILE

#include "app/display_set.h"
#include "app/navigation.h"
#include "app/scenario_runner.h"
#include "app/tform1.h"
#include "device/simulated_backend.h"
#include "oem/oem_settings.h"
#include "ui/skin_controls.h"
#include "ui/skin_label.h"

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <array>
#include <cstdio>

namespace {

// Shows page 1..4 as a user gets there: a click on its page button, on the page in front.
// The gun page has no page button; it is shown directly.
void ShowPageAsClicked(orln7a::TForm1& form, int page) {
    static const std::array<const char*, 4> stems = {"Main", "Adv", "Breath", "Macro"};
    if (page == 5) {
        form.navigation().SelectPage(5);
        return;
    }
    // From the gun page the way back leads to page 1.
    if (form.currentPage() == 5)
        form.navigation().SelectPage(1);
    const QString button =
        QString("Btn_%1_%2").arg(stems[static_cast<std::size_t>(page - 1)]).arg(form.currentPage());
    if (orln7a::SkinLabel* label = form.controls().Label(button))
        emit label->clicked();
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc == 3 && QString::fromLocal8Bit(argv[1]) == "--scenario")
        return orln7a::RunScenario(QString::fromLocal8Bit(argv[2]));
    if (argc != 2 || QString::fromLocal8Bit(argv[1]).startsWith("--")) {
        std::fprintf(stderr, "usage: orln7a-demo-shots OUTPUT_DIR\n"
                             "       orln7a-demo-shots --scenario FILE\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(dir);
    const auto oem = orln7a::LoadOemSettings();
    if (!oem) {
        std::fprintf(stderr, "%s\n", oem.error().detail.c_str());
        return 1;
    }
    // The simulated mouse, plugged in from the start and answering at once.
    auto clock = std::make_unique<orln7a::FakeClock>();
    auto mouse = std::make_shared<orln7a::SimulatedMouse>(*clock);
    auto backend = std::make_unique<orln7a::SimulatedHidBackend>();
    backend->Plug(
        {orln7a::SimulatedHidBackend::MouseInterfaceInfo("/dev/hidraw-simulated"), mouse});
    orln7a::TForm1 form(
        *oem, orln7a::DeviceSetup{std::move(backend), std::move(clock), nullptr, nullptr});
    form.show();
    form.CreateLoadingWindow();
    int status = 0;
    // Let start-up and the first device poll finish before taking the pictures.
    QTimer::singleShot(1500, &form, [&] {
        // Every page of every display set (setN-pageP.png).
        for (int set = 1; set <= 3; ++set) {
            form.displaySet().SelectLanguage(set);
            for (int page = 1; page <= 5; ++page) {
                ShowPageAsClicked(form, page);
                if (form.currentPage() != page)
                    status = 1;
                const QString file = QString("%1/set%2-page%3.png").arg(dir).arg(set).arg(page);
                if (!form.grab().save(file))
                    status = 1;
                std::printf("%s\n", qPrintable(file));
            }
        }
        form.displaySet().SelectLanguage(1);
        std::printf("mouse %s\n", form.state().deviceReady ? "read" : "not read");
        app.quit();
    });
    app.exec();
    return status;
}
