// Page 1 driven by objectName against the simulated mouse: the menus, the left-click rule, the
// assembly key dialog, the long-press options, and what "Apply" writes.

#include "image/section_checks.h"
#include "keys/assignment_page.h"
#include "keys/key_capture_dialogs.h"
#include "macros/macro_content.h"
#include "test_dialogs.h"
#include "test_window.h"

#include "app/display_set.h"
#include "oem/language_table.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QtTest>

using namespace orln7a;
using orln7a::testing::Window;

namespace {

// Opens button n's menu and picks `entry`, through `via` (the entry that opens its submenu,
// and for the DPI functions the special menu's DPI entry).
void Choose(Window& w, int button, std::initializer_list<const char*> via, const char* entry) {
    // Clicking "KeyN" opens the main menu. Each step in `via` is hovered so its submenu opens, and
    // the entry is hovered before it is clicked, as a pointer would move.
    w.Click(QString("Key%1").arg(button));
    for (const char* step : via)
        w.Hover(step);
    w.Hover(entry);
    w.Click(entry);
}

bool Shown(Window& w, const char* name) {
    // isVisibleTo checks visibility relative to the form, so the result holds whether or not the
    // form itself is on screen, and an unknown name gives false.
    QWidget* widget = w.c().Find(name);
    return widget != nullptr && widget->isVisibleTo(w.form.get());
}

} // namespace

class AssignmentPageTest : public QObject {
    Q_OBJECT

    testing::RecordingDialogs dialogs;

private slots:
    // The recording dialog object lives as long as the test object, so its messages are cleared
    // before each test.
    void init() { dialogs.messages.clear(); }

    void aChosenFunctionReachesTheMouseInTheViewedKeyMode() {
        struct Case {
            const char* view; // page button
            int button;
            std::initializer_list<const char*> via;
            const char* entry;
            const char* caption;
            std::array<std::uint8_t, 3> code;
        };
        // Each case gives the key mode (page button), the mouse button, the menu path, the
        // expected caption and the three bytes the mouse should hold. The address is the mode's
        // base plus three bytes per button: in the Second mode button 9 lands at 0x5B + 3 * 8 =
        // 0x73, and in the Main mode button 2 at 0x40 + 3 = 0x43.
        const Case cases[] = {
            {"Btn_Main_1", 3, {"Key_Media"}, "Key_Mute", "Mute", {0x03, 0x00, 0xE2}},
            {"Btn_Second_1", 3, {"Key_Media"}, "Key_Mute", "Mute", {0x03, 0x00, 0xE2}},
            {"Btn_Second_1", 9, {"Key_Special", "Key_CPIKey"}, "Key_CPII", "DPI +", {0x07, 0, 0}},
            {"Btn_Main_1", 2, {"Key_WWW"}, "Key_WWWBack", "Web Back", {0x03, 0x02, 0x24}},
        };
        for (const Case& c : cases) {
            Window w(true);
            w.Poll();
            w.Click(c.view);
            Choose(w, c.button, c.via, c.entry);
            // Picking an entry closes the main menu.
            QVERIFY(!Shown(w, "Pnl_Main"));
            QCOMPARE(w.Caption(QString("Key%1").arg(c.button)), QString(c.caption));
            w.Click("Btn_Apply_1");
            // Apply must raise no message, and any message that does appear is shown in the
            // failure output.
            QVERIFY2(dialogs.messages.isEmpty(), qPrintable(dialogs.messages.join('|')));
            const Bytes& memory = w.mouse->Memory();
            const std::size_t base = std::string(c.view) == "Btn_Main_1" ? 0x40 : 0x5B;
            const std::size_t at = base + 3 * std::size_t(c.button - 1);
            QCOMPARE((std::array<std::uint8_t, 3>{memory[at], memory[at + 1], memory[at + 2]}),
                     c.code);
            // The first DataBuf-sized stretch of the mouse memory is loaded as a working copy, and
            // its profile section must pass the section check after the write.
            DataBuf image{};
            std::copy_n(memory.begin(), image.size(), image.begin());
            SectionCheckReport report;
            LoadWorkingCopy(image, &report);
            QCOMPARE(report.profile, CheckOutcome::Ok);
            // "Read" shows it again.
            w.Click("Btn_Read_1");
            QCOMPARE(w.Caption(QString("Key%1").arg(c.button)), QString(c.caption));
        }
    }

    // Runs in both key modes, each with a fresh window, over the rule that at least one button
    // keeps the left click.
    void theLastLeftClickOfEachKeyModeStays() {
        for (const char* view : {"Btn_Main_1", "Btn_Second_1"}) {
            dialogs.messages.clear();
            Window w(true);
            w.Poll();
            w.Click(view);
            // A reference to the key texts of the mode being viewed, so the checks below follow
            // the store as it changes.
            auto& texts = std::string(view) == "Btn_Main_1"
                              ? w.form->state().store.profile1KeyTexts
                              : w.form->state().store.profile2KeyTexts;
            // Button 1 holds the only left click.
            Choose(w, 1, {"Key_Standard"}, "Key_Right");
            // The refused change leaves button 1 as "Left Click" with "010100", and the warning is
            // shown once.
            QCOMPARE(w.Caption("Key1"), QString("Left Click"));
            QCOMPARE(dialogs.messages, QStringList{"Please keep a Left Key"});
            QCOMPARE(texts[0], std::string("010100"));
            // With button 8 on left click too, button 1 may change; then button 8 may not.
            dialogs.messages.clear();
            Choose(w, 8, {"Key_Standard"}, "Key_Left");
            Choose(w, 1, {"Key_Standard"}, "Key_Right");
            // With button 8 also on left click, button 1 may become right click ("010200"). Button
            // 8 then holds the only left click, so its change to middle is refused and it keeps
            // "010100".
            QCOMPARE(texts[0], std::string("010200"));
            Choose(w, 8, {"Key_Standard"}, "Key_Middle");
            QCOMPARE(texts[7], std::string("010100"));
            QCOMPARE(dialogs.messages, QStringList{"Please keep a Left Key"});
        }
    }

    void theAssemblyKeyDialogBuildsACombination() {
        struct Case {
            std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
            std::vector<const char*> check, uncheck;
            const char* text;
            const char* code;
        };
        // For each case the keys are typed between checking and unchecking the boxes. Only the
        // last key typed stays (A then B gives "B"), and a key typed with Shift held gives no text
        // and a zero key byte. In the expected codes the middle byte holds the boxes, Ctrl 01, Alt
        // 04 (05 together) and Win 08, and the last byte holds the key.
        const Case cases[] = {
            {{{Qt::Key_A, {}}, {Qt::Key_B, {}}}, {}, {}, "B", "020005"},
            {{{Qt::Key_A, {}}, {Qt::Key_B, {}}}, {"CB_Ctrl"}, {}, "Ctrl+B", "020105"},
            {{{Qt::Key_A, Qt::ShiftModifier}}, {}, {}, "", "020000"},
            {{}, {"CB_Ctrl", "CB_Alt"}, {}, "Ctrl+Alt", "020500"},
            {{{Qt::Key_X, {}}}, {"CB_Ctrl", "CB_Alt"}, {"CB_Ctrl"}, "Alt+X", "02041B"},
            {{{Qt::Key_PageDown, {}}}, {"CB_Win"}, {}, "Win+Page Down", "02084E"},
        };
        for (const Case& c : cases) {
            Window w(true);
            w.Poll();
            // Button 1 holds the only left click: the dialog's result replaces it all the same.
            w.Click("Key1");
            w.Hover("Key_Assembly");
            w.Click("Key_Assembly");
            TForm2* dialog = w.form->assignmentPage().assemblyDialog();
            QVERIFY(dialog && dialog->isVisible());
            auto* edit = dialog->findChild<QLineEdit*>("Edt_Assembly");
            for (const char* box : c.check)
                dialog->findChild<QCheckBox*>(box)->click();
            for (const auto& [key, modifiers] : c.keys)
                QTest::keyClick(edit, key, modifiers);
            for (const char* box : c.uncheck)
                dialog->findChild<QCheckBox*>(box)->click();
            QCOMPARE(edit->text(), QString(c.text));
            QTest::mouseClick(dialog->findChild<QWidget*>("IB_Confirm"), Qt::LeftButton);
            // The dialog goes away after the confirm click rather than within it, so the test
            // waits until the page no longer reports one.
            QTRY_VERIFY(!w.form->assignmentPage().assemblyDialog());
            QCOMPARE(w.form->state().store.profile1KeyTexts[0], std::string(c.code));
            QVERIFY(dialogs.messages.isEmpty());
        }
    }

    void submenusTurnAtTheWindowEdges() {
        Window w(true);
        w.Poll();
        QWidget* key = w.c().Find("Key9");
        // Puts Key9 10 px from the bottom-right corner of the form, so that a menu opened downward
        // and to the right would not fit.
        key->move(w.form->width() - key->width() - 10, w.form->height() - key->height() - 10);
        w.Click("Key9");
        QWidget* main = w.c().Find("Pnl_Main");
        QVERIFY(main->isVisible());
        // The main menu opens to the left of and above the key.
        QVERIFY(main->geometry().right() < key->geometry().right());
        QVERIFY(main->geometry().bottom() < key->geometry().bottom());
        w.Hover("Key_Media");
        QWidget* media = w.c().Find("Pnl_Media");
        QVERIFY(media->isVisible());
        // The submenu sits directly against the main menu's left edge, with no gap and no overlap,
        // and stays inside the form's height.
        QCOMPARE(media->geometry().right() + 1, main->x());
        QVERIFY(media->geometry().bottom() < w.form->height());
        // Entering the assembly entry closes the submenu again.
        w.Hover("Key_Assembly");
        // Hovering the assembly entry, which has no submenu, hides the media submenu.
        QVERIFY(!media->isVisible());
    }

    void aLanguageSwitchClosesTheMenusAndRenamesTheButtons() {
        Window w(true);
        w.Poll();
        w.Click("Key2");
        QVERIFY(Shown(w, "Pnl_Main"));
        w.Click("Btn_Lang2_1");
        // Switching the language closes the open menu.
        QVERIFY(!Shown(w, "Pnl_Main"));
        QCOMPARE(w.Caption("Key1"), testing::Text(2, "Str210"));
        // The rule now compares the names of the new language.
        Choose(w, 1, {"Key_Standard"}, "Key_Right");
        QCOMPARE(w.Caption("Key1"), testing::Text(2, "Str210"));
        // The refusal now uses the new language's name for the left click and its own message
        // text.
        QCOMPARE(dialogs.messages, QStringList{testing::Text(2, "Str108")});
    }

    // With the gun view enabled in the OEM settings, the fire macro entry is absent from the Main
    // mode's menu but present in the Second mode's, where clicking it switches to page 5.
    void theMainMenuShowsFireMacroOnlyWithTheGunView() {
        auto oem = *LoadOemSettings();
        oem.settings.gdEnable = true;
        Window w(true, oem);
        w.Poll();
        w.Click("Key1");
        QVERIFY(Shown(w, "Key_MyPC") && Shown(w, "Key_Macro"));
        QVERIFY(!Shown(w, "Key_FireMacro"));
        w.Click("Btn_Second_1");
        w.Click("Key1");
        QVERIFY(Shown(w, "Key_FireMacro"));
        w.Click("Key_FireMacro");
        QCOMPARE(w.form->currentPage(), 5);
    }

    void screenshotsOfTheMenusAndTheDialogs() {
        const QString dir = qEnvironmentVariable("ORLN7A_SCREENSHOTS");
        // Runs only when a screenshot directory is given, and is skipped otherwise.
        if (dir.isEmpty())
            QSKIP("ORLN7A_SCREENSHOTS is not set");
        QDir().mkpath(dir);
        Window w(true);
        w.Poll();
        w.Click("Key4");
        w.Hover("Key_Special");
        w.Hover("Key_CPIKey");
        QVERIFY(w.form->grab().save(dir + "/page1-menus.png"));
        w.Hover("Key_Assembly");
        w.Click("Key_Assembly");
        TForm2* assembly = w.form->assignmentPage().assemblyDialog();
        QVERIFY(assembly);
        assembly->findChild<QCheckBox*>("CB_Ctrl")->click();
        QTest::keyClick(assembly->findChild<QLineEdit*>("Edt_Assembly"), Qt::Key_B);
        QVERIFY(assembly->grab().save(dir + "/dialog-assembly-key.png"));
        assembly->close();
        // The one-key dialog is built and opened directly, with the window's input dialog plan,
        // font and language table, and no menu path leads to it.
        TForm5 oneKey(w.form.get(), w.form->displaySet().plan().dialogs.input,
                      w.form->LanguageText("FontName"), w.form->languageTable(), KeyLineKind::Press,
                      {});
        oneKey.Open();
        QTest::keyClick(oneKey.edit(), Qt::Key_PageDown);
        QCOMPARE(oneKey.edit()->text(), QString("Page Down"));
        QVERIFY(oneKey.grab().save(dir + "/dialog-one-key.png"));
    }

    void longPressOptionsExcludeEachOther() {
        Window w(true);
        w.Poll();
        const SettingsStore& store = w.form->state().store;
        w.Click("IB_ComboKey1");
        // Clicking the first long-press option turns it on and keeps the second off, and its image
        // shows the CbS_E art.
        QVERIFY(store.midPress && !store.cpiPress);
        QCOMPARE(w.c().ArtOf("Img_ComboKey1"), QString("CbS_E"));
        w.Click("IB_ComboKey2");
        // Clicking the second option turns the first off, and each image swaps to match.
        QVERIFY(!store.midPress && store.cpiPress);
        QCOMPARE(w.c().ArtOf("Img_ComboKey1"), QString("CbS_D"));
        QCOMPARE(w.c().ArtOf("Img_ComboKey2"), QString("CbS_E"));
        w.Click("Btn_Apply_1");
        // After Apply, the low two bits of byte 0x01 in mouse memory are 0x02, the second option's
        // value.
        QCOMPARE(int(w.mouse->Memory()[0x01] & 0x03), 0x02);
    }

    void driverModeNamesMacroButtonsFromTheDriverList() {
        auto oem = *LoadOemSettings();
        oem.settings.apMode = 1;
        oem.eepromMode = false;
        // Driver mode, not EEPROM mode. The window is not polled, so the captions come only from
        // the state set up below.
        Window w(false, oem);
        EditorState& state = w.form->state();
        DriverMacroRecord burst;
        burst.name = MacroNameStrToUnicode("Burst");
        state.assignedDriverMacros = {DriverMacroRecord{}, burst};
        state.slotNameList[1] = "Slot two";
        // 0x0920 is 0x0120 plus 2048 (0x800). The list's second record is named "Burst", so button
        // 3's caption must show that name.
        state.store.profile1KeyTexts[2] = "060920"; // 0x0120 + 2048: the second driver macro
        w.form->RefreshUI();
        QCOMPARE(w.Caption("Key3"), QString("Burst"));
    }
};

QTEST_MAIN(AssignmentPageTest)
#include "assignment_page_test.moc"
