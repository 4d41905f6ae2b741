// The scenario runner: steps that go on inside a modal dialog, layout keys overridden in every
// display set, and orln7a-demo-shots --scenario run as a user runs it, on the example files and
// on steps that must fail.

#include "app/device_controller.h"
#include "app/display_set.h"
#include "app/scenario_runner.h"
#include "app/settings_overrides.h"
#include "app/simulated_device.h"
#include "app/tform1.h"
#include "image/default_images.h"
#include "image/image_codec.h"
#include "image/section_checks.h"
#include "test_dialogs.h"
#include "test_window.h"

#include <QDialog>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

#include <fstream>
#include <iterator>

using namespace orln7a;

namespace {

// Drops a trailing " rect=..." token so comparisons ignore geometry, e.g. "Key1: Left Click
// rect=311,202,170,27" becomes "Key1: Left Click"; lines without that token pass through
// unchanged.
QString WithoutPlace(QString line) {
    return line.remove(QRegularExpression(" rect=\\S+$"));
}

// The status stays -1 and the printed lines stay empty when the program does not finish in time,
// so every comparison on such a run fails.
struct ProcessRun {
    int status = -1;
    QStringList printed;
};

// orln7a-demo-shots --scenario FILE, in `folder`.
ProcessRun RunDemoShots(const QString& file, const QString& folder) {
    QProcess process;
    process.setWorkingDirectory(folder);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the program build and grab its window without a display.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(env);
    process.start(ORLN7A_DEMO_SHOTS, {"--scenario", file});
    ProcessRun run;
    // Waits at most 60000 ms.
    if (!process.waitForFinished(60000))
        return run;
    run.status = process.exitCode();
    // Only standard output is kept, split into lines.
    run.printed = QString::fromUtf8(process.readAllStandardOutput()).split('\n');
    // Output ending in a newline splits into a last empty string, which is dropped; empty output
    // becomes an empty list, not one empty line.
    if (run.printed.back().isEmpty())
        run.printed.removeLast();
    return run;
}

} // namespace

// Drives the scenario runner in this process and the demo-shots program as a child process,
// comparing printed lines and exit statuses.
class ScenarioTest : public QObject {
    Q_OBJECT

private slots:
    // A button of the test's own opens a modal dialog; the steps after the click fill it in.
    void stepsGoOnInsideAModalDialog_data() {
        // Columns: the scenario text, the lines it should print, the status the event loop ends
        // with, the dialog's exec() result and the text left in its edit.
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<QStringList>("printed");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("typed");
        // "DIR" is swapped for the temporary folder before parsing, so the shot lands beside the
        // memory file.
        QTest::newRow("filled in and accepted")
            << "click OpenDialog\ntype DialogEdit hello\nprint DialogEdit\nshot DIR/dialog.png\n"
               "click DialogOk\nprint Key1\n"
            << QStringList{"DialogEdit: hello", "Key1: Left Click"} << 0 << int(QDialog::Accepted)
            << "hello";
        // The click on the disabled button fails, the run ends with status 2, and the later "print
        // Key1" never prints; the dialog is left unaccepted.
        QTest::newRow("a disabled button in it")
            << "click OpenDialog\nprint DialogOff\nclick DialogOff\nprint Key1\n"
            << QStringList{"DialogOff: Off [disabled]", "error: click DialogOff"} << 2
            << int(QDialog::Rejected) << "";
        // No trailing newline and no closing step: the run ends with status 0 while the dialog is
        // open, which then ends rejected with "x" still in its edit.
        QTest::newRow("left open at the end")
            << "click OpenDialog\ntype DialogEdit x" << QStringList{} << 0 << int(QDialog::Rejected)
            << "x";
    }
    void stepsGoOnInsideAModalDialog() {
        QFETCH(QString, scenario);
        QFETCH(QStringList, printed);
        QFETCH(int, status);
        QFETCH(int, result);
        QFETCH(QString, typed);
        QTemporaryDir dir;
        // Only the device's setup is moved into the form; the device object itself is still passed
        // to the run below, so it must outlive the event loop.
        auto device = MakeSimulatedDevice(dir.filePath("mouse.bin").toStdString(),
                                          std::make_unique<FakeClock>());
        QVERIFY(device);
        QStringList lines;
        // Dialog messages and printed lines go into the same list, in the order they happen.
        ScenarioDialogs dialogs([&](const QString& line) { lines << WithoutPlace(line); });
        TForm1 form(*LoadOemSettings(), std::move(device->setup));
        form.show();
        form.CreateLoadingWindow();

        // A top-level button outside the form; the runner reaches it by its objectName alone.
        QPushButton opener("Open");
        opener.setObjectName("OpenDialog");
        opener.show();
        // Written by the slot after exec() returns, then checked once the event loop has ended.
        int shownResult = -1, finishedEdits = 0;
        QString shownText;
        QSize dialogSize;
        // exec() starts a nested event loop, so every step after "click OpenDialog" has to run
        // from inside it until the dialog closes.
        connect(&opener, &QPushButton::clicked, this, [&] {
            QDialog dialog(&form);
            auto* layout = new QVBoxLayout(&dialog);
            auto* edit = new QLineEdit(&dialog);
            edit->setObjectName("DialogEdit");
            auto* ok = new QPushButton("OK", &dialog);
            ok->setObjectName("DialogOk");
            auto* off = new QPushButton("Off", &dialog);
            off->setObjectName("DialogOff");
            off->setEnabled(false);
            for (QWidget* w : {static_cast<QWidget*>(edit), static_cast<QWidget*>(ok),
                               static_cast<QWidget*>(off)})
                layout->addWidget(w);
            connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
            // Counted so the test can check that typing finishes editing exactly once.
            connect(edit, &QLineEdit::editingFinished, this, [&] { ++finishedEdits; });
            shownResult = dialog.exec();
            shownText = edit->text();
            // Read after exec() returns, while the dialog still exists, for the screenshot size
            // check.
            dialogSize = dialog.size();
        });

        // replace() also changes `scenario` itself; the "shot" check further down still works
        // because only "DIR" is replaced.
        const ParsedScenario parsed = ParseScenario(scenario.replace("DIR", dir.path()));
        QVERIFY(parsed.error.isEmpty());
        ScenarioRun run(form, *device, dialogs, parsed.steps,
                        [&](const QString& line) { lines << WithoutPlace(line); });
        run.Start();
        // The event loop's return value is the run's status: 0 when every step succeeds, 2 after a
        // failing step.
        QCOMPARE(QApplication::exec(), status);
        QVERIFY(run.finished());
        QCOMPARE(lines, printed);
        QCOMPARE(shownResult, result);
        QCOMPARE(shownText, typed);
        // Typed text must have finished editing once; no typing, no editingFinished.
        QCOMPARE(finishedEdits, typed.isEmpty() ? 0 : 1);
        // The shot is of the dialog alone, so its image has the dialog's size.
        if (scenario.contains("shot"))
            QCOMPARE(QImage(dir.filePath("dialog.png")).size(), dialogSize);
    }

    void layoutOverridesReachEveryDisplaySet() {
        testing::RecordingDialogs dialogs;
        // Overrides are set before the window is built, so the first layout already uses them.
        SetLayoutOverrides({{"DPI_Count_X", "10"}, {"DPI_Count_Visible", "1"}});
        testing::Window w(true);
        w.Poll();
        // Set 1 comes again at the end to show that reselecting a set keeps the override.
        for (int set : {1, 2, 3, 1}) {
            w.form->displaySet().SelectLanguage(set);
            QCOMPARE(w.c().Find("cbb_DPICount")->x(), 10);
        }
        // An empty map clears the overrides; selecting a set again lays out from the defaults,
        // where the control sits at x 917.
        SetLayoutOverrides({});
        w.form->displaySet().SelectLanguage(2);
        QCOMPARE(w.c().Find("cbb_DPICount")->x(), 917);
        QVERIFY(dialogs.messages.isEmpty());
    }

    // Each example prints what its "#>" lines say; the one with a memory file applied the
    // gaming key mode and nothing else.
    void exampleScenarios_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("appliedKeyMode2");
        QTest::newRow("apply") << "apply_gaming_mode.scen" << true;
        QTest::newRow("tour") << "brand_tour.scen" << false;
        QTest::newRow("buttons") << "assign_buttons.scen" << false;
    }
    void exampleScenarios() {
        QFETCH(QString, file);
        QFETCH(bool, appliedKeyMode2);
        // ORLN7A_SCENARIOS names the folder of example files.
        const QString path = QString(ORLN7A_SCENARIOS) + "/" + file;
        QFile in(path);
        QVERIFY(in.open(QIODevice::ReadOnly));
        QStringList expected;
        // The expected output is every line beginning "#> ", without those three characters.
        for (const QString& line : QString::fromUtf8(in.readAll()).split('\n'))
            if (line.startsWith("#> "))
                expected << line.mid(3);
        QTemporaryDir dir;
        // Run in a fresh folder, so any memory file the example writes appears there.
        const ProcessRun run = RunDemoShots(path, dir.path());
        QCOMPARE(run.printed, expected);
        QCOMPARE(run.status, 0);
        if (!appliedKeyMode2)
            return;
        std::ifstream memoryFile(dir.filePath("mouse.bin").toStdString(), std::ios::binary);
        const Bytes memory{std::istreambuf_iterator<char>(memoryFile), {}};
        // The memory file must be exactly one data buffer long before bytes are compared by index.
        QCOMPARE(memory.size(), kDataBufSize);
        const auto defaults = DefaultImage(0);
        QVERIFY(defaults);
        // Every byte matches default image 0 except offsets 0x34 and 0x35; a mismatch reports its
        // offset in hex.
        for (std::size_t at = 0; at < memory.size(); ++at)
            if (at != 0x34 && at != 0x35)
                QVERIFY2(memory[at] == (*defaults)[at], qPrintable(QString::number(at, 16)));
        // The size check above makes copy_n into the fixed-size buffer exact.
        DataBuf image{};
        std::copy_n(memory.begin(), image.size(), image.begin());
        SectionCheckReport report;
        const WorkingCopy copy = LoadWorkingCopy(image, &report);
        // All four section checks must pass on the written image.
        for (const CheckOutcome outcome :
             {report.parameterA, report.parameterB, report.profile, report.fireKey})
            QCOMPARE(outcome, CheckOutcome::Ok);
        SettingsStore store;
        ReadImageIntoStore(copy, store);
        // Read back through the store, the image holds key mode 1.
        QCOMPARE(store.keyMode, 1);
    }

    void failingSteps_data() {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<QStringList>("printed");
        QTest::addColumn<int>("status");
        // Each row is a scenario written to a file and run by the program; the first failing step
        // prints "error: " with its line and nothing after it runs.
        auto row = [](const char* name, const char* scenario, QStringList printed, int status) {
            QTest::newRow(name) << QString(scenario) << printed << status;
        };
        // Output from the program keeps rect=, so the successful print shows the key's geometry.
        row("missing widget", "print Key1\nclick Nope\nprint Key1",
            {"Key1: Left Click rect=311,202,170,27", "error: click Nope"}, 2);
        row("hidden widget", "click Btn_Main_2", {"error: click Btn_Main_2"}, 2);
        // A hidden radio button can still be printed, but choosing on it fails.
        row("hidden holder", "print rb_1\nchoose rb_1 x",
            {"rb_1: [checked] [hidden] rect=0,0,100,30", "error: choose rb_1 x"}, 2);
        row("not a list", "click Btn_Adv_1\nchoose Edt_Repeat1 3", {"error: choose Edt_Repeat1 3"},
            2);
        row("no typing", "type Key1 abc", {"error: type Key1 abc"}, 2);
        row("unknown verb", "print Key1\nfrob", {"error: frob"}, 2);
        // A sim step fails once other steps have run before it.
        row("set-up late", "print Key1\nsim x.bin", {"error: sim x.bin"}, 2);
        row("unknown OEM key", "oem Nope=1", {"error: oem Nope=1"}, 2);
        row("OEM value unread", "oem DPI_Count=many", {"error: oem DPI_Count=many"}, 2);
        row("layout value unread", "layout DPI_Count_X=left", {"error: layout DPI_Count_X=left"},
            2);
        row("unknown layout key", "layout Nope_X=1", {"error: layout Nope_X=1"}, 2);
        // The command's own exit code is not passed on: the run still ends with status 2.
        row("failing command", "exec exit 3\nprint Key1", {"error: exec exit 3"}, 2);
        // The scenario file itself serves as the memory file, and its size is wrong.
        row("memory file not 2048 bytes", "sim steps.scen\nprint Key1", {"error: sim steps.scen"},
            2);
        // After the exit button closes the window, the next step fails.
        row("window closed early", "click Btn_Exit_1\nprint Key1", {"error: print Key1"}, 2);
    }
    void failingSteps() {
        QFETCH(QString, scenario);
        QFETCH(QStringList, printed);
        QFETCH(int, status);
        QTemporaryDir dir;
        // The scenario file sits in the working folder, so relative names such as steps.scen
        // resolve there.
        QFile file(dir.filePath("steps.scen"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(scenario.toUtf8());
        file.close();
        const ProcessRun run = RunDemoShots(file.fileName(), dir.path());
        QCOMPARE(run.printed, printed);
        QCOMPARE(run.status, status);
    }
};

QTEST_MAIN(ScenarioTest)
#include "scenario_test.moc"
