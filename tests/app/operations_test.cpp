// Operations with the mouse, as the window runs them: one at a time, and every failure told.

#include "app/device_controller.h"
#include "app/tform1.h"
#include "test_dialogs.h"
#include "test_window.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace orln7a;
using orln7a::testing::Window;

class OperationsTest : public QObject {
    Q_OBJECT

    testing::RecordingDialogs dialogs;

private slots:
    void init() { dialogs.messages.clear(); }

    void aSecondOperationDuringAReadIsRefused() {
        Window w(true);
        w.Poll();
        QVERIFY(!w.form->noDeviceState());
        const Bytes before = w.mouse->Memory();
        const int writes = w.mouse->CountOf(0x06);
        // A change the user has not applied yet; the read brings the mouse's own back.
        const std::string mouseCode = w.form->state().store.profile1KeyTexts[1];
        w.form->state().store.profile1KeyTexts[1] = "010200";

        // "Apply", "Load Profile" and a page button, clicked while the read waits for the mouse.
        bool clickedDuringRead = false;
        QTimer::singleShot(0, w.form.get(), [&] {
            clickedDuringRead = w.form->device().FlowRunning();
            w.Click("Btn_Apply_1");
            w.Click("Btn_Load_1");
            w.Click("Btn_Breath_1");
        });
        w.Click("Btn_Read_1");

        QVERIFY(clickedDuringRead);
        QVERIFY(dialogs.messages.isEmpty());
        QCOMPARE(w.mouse->CountOf(0x06), writes);
        QCOMPARE(w.mouse->Memory(), before);
        QCOMPARE(w.form->state().store.profile1KeyTexts[1], mouseCode);
        QCOMPARE(w.form->currentPage(), 1);
        QVERIFY(!w.form->device().FlowRunning());

        // Once the read is over the same click works.
        w.form->state().store.profile1KeyTexts[1] = "010200";
        w.Click("Btn_Apply_1");
        QVERIFY(dialogs.messages.isEmpty());
        QCOMPARE(int(w.mouse->Memory()[0x44]), 0x02);
    }

    void fileFailuresAreToldAndChangeNothing() {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("folder"));
        struct Case {
            const char* button;
            QString file; // as the file dialog answers
            const char* cause;
        };
        const std::vector<Case> cases = {
            {"Btn_Save_1", dir.filePath("missing/profile.bin"), "No such file or directory"},
            {"Btn_Load_1", dir.filePath("absent.bin"), "No such file or directory"},
            {"Btn_Load_1", dir.filePath("folder"), "Is a directory"},
        };
        for (const Case& c : cases) {
            Window w(true);
            w.Poll();
            dialogs.messages.clear();
            dialogs.saveAnswer = dialogs.openAnswer = c.file;
            const Bytes before = w.mouse->Memory();
            const SettingsStore store = w.form->state().store;
            w.Click(c.button);
            QCOMPARE(dialogs.messages.size(), 1);
            const QString& text = dialogs.messages.front();
            QVERIFY2(text.contains(QFileInfo(c.file).fileName()) && text.contains(c.cause),
                     qPrintable(text));
            QCOMPARE(w.mouse->Memory(), before);
            QVERIFY(w.form->state().store == store);
            QVERIFY(!QFileInfo::exists(dir.filePath("missing")));
        }
    }
};

QTEST_MAIN(OperationsTest)
#include "operations_test.moc"
