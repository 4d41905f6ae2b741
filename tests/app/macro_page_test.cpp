// Page 4 driven by objectName against the simulated mouse and a data folder of its own: the
// library from its file, new, rename and delete, event edits and insertions, the options,
// export and import, and a library macro given to a button and applied, in both storage modes.

#include "app/display_set.h"
#include "device/substitute_driver.h"
#include "image/driver_image_layout.h"
#include "keys/assignment_page.h"
#include "macros/macro_files.h"
#include "macros/macro_list_delegates.h"
#include "macros/macro_page.h"
#include "macros/macro_slots.h"
#include "oem/resource_catalogue.h"
#include "test_dialogs.h"
#include "test_window.h"
#include "ui/skin_dialog.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace orln7a;
using orln7a::testing::RecordingDialogs;
using orln7a::testing::Text;
using orln7a::testing::Window;

namespace {

void Shot(QWidget* w, const char* name) {
    // With ORLN7A_SCREENSHOTS unset, QDir("") is the working directory, so shots land there; the
    // save result is not checked, so a failed save does not fail a test.
    w->grab().save(QDir(qEnvironmentVariable("ORLN7A_SCREENSHOTS")).filePath(name));
}

// Event lines as the events list shows them: a leading 1 is a press, 2 a release and 0 a delay,
// the same forms that recording keys produces below.
const std::vector<std::string> kClick = {"1 LeftKey CODE:00A1", "2 LeftKey CODE:0021"};
const std::vector<std::string> kTyped = {"1 A CODE:8204", "0 96", "2 A CODE:0204"};

MacroEntry Entry(std::string_view name, const std::vector<std::string>& events) {
    MacroEntry entry;
    // The name goes through MacroNameStrToUnicode and the events are encoded into the entry's
    // block; the encoder's result is discarded.
    entry.name = MacroNameStrToUnicode(name);
    (void)EncodeMacroLines(MacroLines{"10", events}, {}, entry.block);
    return entry;
}

// A window over a data folder of its own, the mouse read, page 4 in front.
struct MacroWindow {
    explicit MacroWindow(const QString& folder, bool eeprom = true) {
        LoadedOemSettings oem = *LoadOemSettings();
        // A copy of the loaded OEM settings is pointed at the folder with a trailing slash, the
        // path form DataPath uses; eeprom picks where applied macros go, the mouse memory when
        // true and the substitute driver's image file when false, as the last two tests show.
        oem.settings.path = QDir(folder).absolutePath().toStdString() + "/";
        oem.eepromMode = eeprom;
        w = std::make_unique<Window>(true, oem);
        // Poll reads the mouse before page 4 opens, so the page starts from both the mouse and the
        // folder's library.
        w->Poll();
        w->Click("Btn_Macro_1");
    }
    MacroPage& page() { return w->form->macroPage(); }
    QListWidget* List(const char* name) { return w->c().Get<QListWidget>(name); }
    QStringList Items(const char* name) {
        QStringList items;
        // Collects the row texts in row order, so lists compare directly with expected
        // QStringLists.
        for (int i = 0; i < List(name)->count(); ++i)
            items << List(name)->item(i)->text();
        return items;
    }
    void ClickRow(const char* list, int row, Qt::MouseButton button = Qt::LeftButton) {
        QListWidget* l = List(list);
        QVERIFY2(l && row < l->count(), list);
        // Clicks the centre of the row's rectangle on the viewport, where list widgets take mouse
        // input; QVERIFY2 returns early on a missing list or a row past the end.
        QTest::mouseClick(l->viewport(), button, {}, l->visualItemRect(l->item(row)).center());
    }
    // Types `text` into the open dialog and confirms it.
    void Answer(const QString& text) {
        // Sets the edit's text directly instead of typing it, then clicks the dialog's IB_Confirm
        // label; with no dialog open QVERIFY returns before either.
        SkinDialog* dialog = page().openDialog();
        QVERIFY(dialog);
        dialog->edit()->setText(text);
        QTest::mouseClick(dialog->findChild<SkinLabel*>("IB_Confirm"), Qt::LeftButton);
    }
    void NewMacro(const QString& name) {
        // Btn_New opens the name dialog that Answer fills and confirms.
        w->Click("Btn_New");
        Answer(name);
    }
    std::unique_ptr<Window> w;
};

std::vector<std::string> Events(const QStringList& rows) {
    // Turns row texts into std::string so they compare with the event vectors and with decoded
    // blocks.
    std::vector<std::string> events;
    for (const QString& row : rows)
        events.push_back(row.toStdString());
    return events;
}

} // namespace

class MacroPageTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // A data folder of its own; with `macros`, its library file holds them.
    QString Folder(const char* name, const std::vector<MacroEntry>& macros = {}) {
        // mkpath accepts an existing folder, so asking for the same name again just yields its
        // path, as exportsAndImports does.
        QDir(dir_.path()).mkpath(name);
        const QString folder = dir_.filePath(name);
        if (!macros.empty()) {
            // The library starts zeroed and the macros fill it from slot 0; qFatal ends the whole
            // run, since no test can start without its file.
            MacroLibrary library{};
            std::copy(macros.begin(), macros.end(), library.begin());
            if (!RefreshPCMacro(DataPath(folder), library))
                qFatal("the library of %s cannot be written", name);
        }
        return folder;
    }
    static std::string DataPath(const QString& folder) {
        // The trailing slash matches the path MacroWindow gives the OEM settings, so both name the
        // same library file.
        return QDir(folder).absolutePath().toStdString() + "/";
    }
    static MacroLibrary FileIn(const QString& folder) {
        // Reads the library back from disk on each call, so checks see what reached the file
        // rather than the page's memory.
        MacroLibrary library{};
        ReadMacroLibraryBytes(*ReadMacroFile(MacroLibraryPath(DataPath(folder))), library);
        return library;
    }

private slots:
    // The names' rows are as tall as the display set's layout says, also when the layout
    // changes; the events' rows keep their own height. Neither list wears a style sheet.
    void theRowsAreAsTallAsTheDisplaySetSays() {
        const QString folder = Folder("rows", {Entry("Alpha", kClick), Entry("Beta", kTyped)});
        MacroWindow m(folder);
        // Selecting Beta fills the events list, which rowHeight needs; an empty list yields -1.
        m.ClickRow("LB_PCMacroName", 1);
        auto rowHeight = [&m](const char* name) {
            QListWidget* list = m.List(name);
            return list->count() > 0 ? list->visualItemRect(list->item(0)).height() : -1;
        };
        DisplaySet& set = m.w->form->displaySet();
        QCOMPARE(rowHeight("LB_PCMacroName"), set.colours().macroNameHeight);
        QCOMPARE(rowHeight("LB_macro"), MacroEventDelegate::kRowHeight);

        // The ORG1 resource is a settings text; the key carries its leading newline so only a line
        // start matches, and its value up to the line end is replaced with 27.
        const auto bytes = OpenDataResource("ORG1");
        QVERIFY(bytes);
        std::string table(bytes->begin(), bytes->end());
        const std::string key = "\nMacroNameHeight=";
        const auto at = table.find(key);
        QVERIFY(at != std::string::npos);
        table.replace(at + key.size(),
                      table.find_first_of("\r\n", at + key.size()) - at - key.size(), "27");
        const SettingsText text = SettingsText::Parse(std::string_view(table));
        // Applying the changed org1 section to the running window's display set makes the names'
        // rows follow without a new window, while the events' rows stay at kRowHeight.
        QVERIFY(set.ApplyDisplaySet(*text.Section("org1")));
        QCOMPARE(set.colours().macroNameHeight, 27);
        QCOMPARE(rowHeight("LB_PCMacroName"), 27);
        QCOMPARE(rowHeight("LB_macro"), MacroEventDelegate::kRowHeight);
        for (const char* name : {"LB_PCMacroName", "LB_macro"})
            QVERIFY2(m.List(name)->styleSheet().isEmpty(), name);
    }

    void startsFromTheLibraryFileAndShowsAMacrosEvents() {
        const QString folder = Folder("start", {Entry("Alpha", kClick), Entry("Beta", kTyped)});

        MacroWindow m(folder);
        QCOMPARE(m.Items("LB_PCMacroName"), QStringList({"Alpha", "Beta"}));
        QCOMPARE(m.Items("LB_Name"), QStringList({"Alpha", "Beta"}));
        // Beta's events fill LB_macro, and the delay option reads Recorded for it.
        m.ClickRow("LB_PCMacroName", 1);
        QCOMPARE(Events(m.Items("LB_macro")), kTyped);
        QCOMPARE(m.page().options().delay, DelayMode::Recorded);

        // The right button selects the row under it and opens the library menu there.
        m.ClickRow("LB_PCMacroName", 0, Qt::RightButton);
        QCOMPARE(m.page().selectedMacro(), 0);
        QVERIFY(m.w->c().Find("Pnl_PCMacro")->isVisible());
        // A right click on the events list closes the library menu and shows the events panel in
        // its place.
        m.ClickRow("LB_macro", 1, Qt::RightButton);
        QVERIFY(!m.w->c().Find("Pnl_PCMacro")->isVisible());
        QVERIFY(m.w->c().Find("Pnl_DevContent")->isVisible());
        // Saved on every run: with ORLN7A_SCREENSHOTS unset the file lands in the working
        // directory.
        m.w->form->grab().save(QDir(qEnvironmentVariable("ORLN7A_SCREENSHOTS"))
                                   .filePath("macro-page-events-menu.png"));
    }

    void createsRenamesAndDeletesMacros() {
        const QString folder = Folder("library");
        RecordingDialogs dialogs;
        MacroWindow m(folder);
        m.NewMacro("One");
        m.NewMacro("Two");
        QCOMPARE(m.Items("LB_PCMacroName"), QStringList({"One", "Two"}));
        // Each new macro becomes the selected one, so after One and Two the selection is 1.
        QCOMPARE(m.page().selectedMacro(), 1);
        // A name already in use is refused with Str106 and no macro is added.
        m.NewMacro("One");
        QCOMPARE(dialogs.messages, QStringList{Text(1, "Str106")});
        // Its own name is a duplicate too; an empty name is ignored.
        m.w->Click("Btn_NewName");
        m.Answer("Two");
        m.w->Click("Btn_NewName");
        m.Answer("");
        // Only the duplicate rename adds a message, so the count is 2; the empty answer neither
        // renames nor complains.
        QCOMPARE(dialogs.messages.size(), 2);
        m.w->Click("Btn_NewName");
        Shot(m.page().openDialog(), "dialog-macro-name.png");
        m.Answer("Deux");
        QCOMPARE(m.Items("LB_Name"), QStringList({"One", "Deux"}));
        // The rename reaches the file's slot 1 at once.
        QCOMPARE(MacroNameText(FileIn(folder)[1].name), std::string("Deux"));

        // Up to 100 macros; deleting one makes room again.
        for (int i = 2; i < 100; ++i)
            QVERIFY(m.w->form->state().macroBook.Create("m" + std::to_string(i)));
        // Macros made through macroBook bypass the page, so RefreshUI is needed before the buttons
        // reflect the full library of 100, One, Deux and m2 to m99.
        m.w->form->RefreshUI();
        QVERIFY(!m.w->c().Find("Btn_New")->isEnabled());
        QVERIFY(!m.w->c().Find("Btn_NewMacro")->isEnabled());
        // Deleting One at row 0 moves Deux to the front and leaves 99 in the file, with the
        // selection on row 0.
        m.ClickRow("LB_PCMacroName", 0);
        m.w->Click("Btn_Delete");
        QVERIFY(m.w->c().Find("Btn_New")->isEnabled());
        QCOMPARE(m.Items("LB_PCMacroName").first(), QString("Deux"));
        QCOMPARE(MacroLibraryCount(FileIn(folder)), 99u);
        QCOMPARE(m.page().selectedMacro(), 0);
    }

    void editsDeletesAndInsertsEvents() {
        const QString folder = Folder("events", {Entry("Keys", kTyped)});
        RecordingDialogs dialogs;
        MacroWindow m(folder);
        m.ClickRow("LB_PCMacroName", 0);
        // stored decodes macro 0 from the file on each call, so every check sees what was saved.
        auto stored = [&] { return DecodeMacroContent(FileIn(folder)[0].block).lines.events; };

        // A delay through the delay dialog, a key through the key dialog.
        m.ClickRow("LB_macro", 1);
        // Row 1 is the delay "0 96", so Edit opens the delay dialog TForm6; row 0 is a key press
        // and opens TForm5.
        m.w->Click("Btn_Edit");
        QCOMPARE(m.page().openDialog()->objectName(), QString("TForm6"));
        Shot(m.page().openDialog(), "dialog-delay.png");
        m.Answer("5000");
        m.ClickRow("LB_macro", 0);
        m.w->Click("Btn_Edit");
        QCOMPARE(m.page().openDialog()->objectName(), QString("TForm5"));
        // Pressing B changes only the press row to B; its release keeps A, which the deletion at
        // the end of this test relies on.
        QTest::keyClick(m.page().openDialog()->edit(), Qt::Key_B);
        QTest::mouseClick(m.page().openDialog()->findChild<SkinLabel*>("IB_Confirm"),
                          Qt::LeftButton);
        const std::vector<std::string> edited = {"1 B CODE:8205", "0 2040", "2 A CODE:0204"};
        QCOMPARE(Events(m.Items("LB_macro")), edited);
        QCOMPARE(stored(), edited);

        // Insertions: a delay in front of row 0, an X move after it; a lone "-" inserts nothing
        // and Cancel closes the panel.
        struct Insert {
            // row is clicked before Insert, item is the CB_Insert index, field and value fill the
            // edit that item shows, and selected is the row the new event lands on, which the list
            // selects after OK.
            int row, item;
            const char* field;
            const char* value;
            int selected;
        };
        const std::vector<Insert> inserts = {
            {0, 0, "Edt_InsertDelay", "32", 0},
            {0, 5, "edt_XAxisValue", "0", 1},
            {3, 6, "edt_YAxisValue", "127", 3},
        };
        // Traced: the delay 32 goes to row 0; the X move 0 lands at row 1 as "4 FB00"; the Y move
        // 127 lands at row 3 as "5 FA7F", pushing "0 2040" down to row 4.
        for (const Insert& in : inserts) {
            m.ClickRow("LB_macro", in.row);
            m.w->Click("Btn_Insert");
            QVERIFY(m.w->c().Find("Gb_Insert")->isVisible());
            // While the insert panel is open the library list is disabled.
            QVERIFY(!m.List("LB_PCMacroName")->isEnabled());
            m.w->c().Get<QComboBox>("CB_Insert")->setCurrentIndex(in.item);
            QLineEdit* field = m.w->c().Get<QLineEdit>(in.field);
            QVERIFY(field->isVisible());
            field->setText(in.value);
            if (in.item == 5)
                Shot(m.w->form.get(), "macro-insert-panel.png");
            m.w->Click("Btn_OK");
            QVERIFY(!m.page().inserting());
            QCOMPARE(m.List("LB_macro")->currentRow(), in.selected);
        }
        const std::vector<std::string> inserted = {"0 32",   "4 FB00", "1 B CODE:8205",
                                                   "5 FA7F", "0 2040", "2 A CODE:0204"};
        QCOMPARE(Events(m.Items("LB_macro")), inserted);
        QCOMPARE(stored(), inserted);
        m.ClickRow("LB_macro", 0);
        m.w->Click("Btn_Insert");
        // Item 7 with a lone "-" is refused: OK leaves the panel open and the rows unchanged, and
        // only Cancel closes it and brings Gb_Delay back.
        m.w->c().Get<QComboBox>("CB_Insert")->setCurrentIndex(7);
        m.w->c().Get<QLineEdit>("edt_YAxisValue")->setText("-");
        m.w->Click("Btn_OK");
        QVERIFY(m.page().inserting());
        m.w->Click("Btn_Cancel");
        QVERIFY(!m.page().inserting());
        QVERIFY(m.w->c().Find("Gb_Delay")->isVisible());
        QCOMPARE(Events(m.Items("LB_macro")), inserted);

        // A move through the value dialog.
        m.ClickRow("LB_macro", 1);
        // Row 1 is the X move "4 FB00", which opens the value dialog TForm7; -12 shows as "4
        // FBF4", and answering 0 with the row still selected brings back FB00.
        m.w->Click("Btn_Edit");
        QCOMPARE(m.page().openDialog()->objectName(), QString("TForm7"));
        Shot(m.page().openDialog(), "dialog-value.png");
        m.Answer("-12");
        QCOMPARE(m.Items("LB_macro").at(1), QString("4 FBF4"));
        m.w->Click("Btn_Edit");
        m.Answer("0");

        // The release of A has lost its press to B: it goes alone.
        m.ClickRow("LB_macro", 5);
        // Deleting row 5, the last, removes the release with no message, and the selection moves
        // to the new last row, 4.
        m.w->Click("Btn_Del");
        QCOMPARE(stored(),
                 (std::vector<std::string>{"0 32", "4 FB00", "1 B CODE:8205", "5 FA7F", "0 2040"}));
        QCOMPARE(m.List("LB_macro")->currentRow(), 4);
        QVERIFY(dialogs.messages.isEmpty());
    }

    void optionsAndTheBlocksRoom() {
        // 110 clicks: 220 body bytes, one short of the block's room.
        std::vector<std::string> full;
        for (int i = 0; i < 110; ++i)
            full.insert(full.end(), kClick.begin(), kClick.end());
        // One macro of 220 event rows, 110 presses and releases, nearly filling its block.
        const QString folder = Folder("options", {Entry("Full", full)});
        RecordingDialogs dialogs;
        MacroWindow m(folder);
        m.ClickRow("LB_PCMacroName", 0);

        // The release mode goes into the stored macro at once; the loop waits for an edit.
        m.w->Click("IB_ReleaseStop");
        // Byte 0 of the stored block turns 1 as soon as the release stop is clicked, while byte 2
        // keeps 0xA1 after the endless loop is chosen.
        QCOMPARE(int(m.w->form->state().macroBook.entry(0).block[0]), 1);
        m.w->Click("IB_CircleAll");
        QCOMPARE(m.page().options().loop, MacroLoop::Endless);
        QCOMPARE(int(m.w->form->state().macroBook.entry(0).block[2]), 0xA1);

        // A delay more does not fit: refused, the rows and the stored macro as they were.
        const MacroEntry before = m.w->form->state().macroBook.entry(0);
        m.ClickRow("LB_macro", 0);
        m.w->Click("Btn_Insert");
        // OK with the panel's starting values inserts a delay, which does not fit and is refused
        // with Str103.
        m.w->Click("Btn_OK");
        QCOMPARE(dialogs.messages, QStringList{Text(1, "Str103")});
        QCOMPARE(m.Items("LB_macro").size(), 220);
        QVERIFY(m.w->form->state().macroBook.entry(0) == before);
    }

    void aLibraryThatCannotBeWrittenIsToldAndKept() {
        const MacroEntry kept = Entry("Kept", kClick);
        const QString folder = Folder("locked", {kept});
        // Making the library file readable by its owner only makes the page's first save fail.
        QVERIFY(QFile::setPermissions(
            QString::fromStdString(MacroLibraryPath(DataPath(folder)).string()),
            QFileDevice::ReadOwner));
        RecordingDialogs dialogs;
        MacroWindow m(folder);
        // Adding Lost tries to write the library; the single message must name the write
        // protection, and the file keeps Kept as its only entry.
        m.NewMacro("Lost");
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY2(dialogs.messages.first().contains("write-protected"),
                 qPrintable(dialogs.messages.first()));
        QCOMPARE(FileIn(folder)[0], kept);
        QCOMPARE(MacroLibraryCount(FileIn(folder)), 1u);
    }

    void exportsAndImports() {
        const QString folder = Folder("export", {Entry("Shared", kTyped)});
        RecordingDialogs dialogs;
        {
            // The scope closes this window before the import window opens over another folder.
            MacroWindow m(folder);
            m.ClickRow("LB_PCMacroName", 0);
            // The save answer has no extension; the export shows up as one.bin of 256 bytes.
            dialogs.saveAnswer = dir_.filePath("one");
            m.w->Click("Btn_ExportOne");
        }
        QCOMPARE(QFile(dir_.filePath("one.bin")).size(), 256);

        // A second window over an empty folder of its own receives the imports.
        MacroWindow fresh(Folder("import"));
        QFile hostile(dir_.filePath("hostile.bin"));
        QVERIFY(hostile.open(QIODevice::WriteOnly));
        // 256 bytes of a single repeated value have the export's size but are not a macro; the
        // import refuses them with Str102 and the library stays empty.
        hostile.write(QByteArray(256, '\x41'));
        hostile.close();
        dialogs.openAnswer = hostile.fileName();
        fresh.w->Click("Btn_ImportOne");
        QCOMPARE(dialogs.messages, QStringList{Text(1, "Str102")});
        QVERIFY(fresh.Items("LB_PCMacroName").isEmpty());

        dialogs.openAnswer = dir_.filePath("one.bin");
        fresh.w->Click("Btn_ImportOne");
        QCOMPARE(fresh.Items("LB_PCMacroName"), QStringList{"Shared"});
        QCOMPARE(Events(fresh.Items("LB_macro")), kTyped);
        // Importing the same file again collides with Shared's name, Str106, and the file still
        // holds one macro.
        fresh.w->Click("Btn_ImportOne");
        QCOMPARE(dialogs.messages.last(), Text(1, "Str106"));
        // Folder("import") only returns the existing folder's path here.
        QCOMPARE(MacroLibraryCount(FileIn(Folder("import"))), 1u);
    }

    void recordsIntoTheSelectedMacroAndIntoItsMiddle() {
        using std::chrono::milliseconds;
        const QString folder = Folder("record");
        RecordingDialogs dialogs;
        MacroWindow m(folder);
        // Without a macro the button does nothing.
        m.w->Click("Btn_Start");
        // With no macro in the library Btn_Start does not begin recording.
        QVERIFY(!m.page().recording());
        m.NewMacro("Rec");

        // Edges fed to the window's FakeInputCapture carry their own times, so the recorded delays
        // are exact.
        FakeInputCapture& input = *m.w->input;
        m.w->Click("Btn_Start");
        QVERIFY(m.page().recording());
        QCOMPARE(m.w->Caption("Btn_Start"), Text(1, "Str401"));
        QVERIFY(!m.List("LB_PCMacroName")->isEnabled());
        QVERIFY(!m.w->c().Find("Gb_Delay")->isEnabled());
        // Times 1000 and 1104 give "0 104" between the A press and release; 1104 to 1304 gives "0
        // 200"; 1304 to 1352 gives "0 48".
        input.Feed(InputEdge::Key(0x41, true, milliseconds(1000)));
        input.Feed(InputEdge::Key(0x41, false, milliseconds(1104)));
        input.Feed(InputEdge::Button(CaptureButton::Left, true, milliseconds(1304)));
        input.Feed(InputEdge::Button(CaptureButton::Left, false, milliseconds(1352)));
        const std::vector<std::string> recorded = {
            "1 A CODE:8204",       "0 104", "2 A CODE:0204",      "0 200",
            "1 LeftKey CODE:00A1", "0 48",  "2 LeftKey CODE:0021"};
        // QTRY_COMPARE retries while processing events, since the fed edges reach the list only
        // through the event loop.
        QTRY_COMPARE(Events(m.Items("LB_macro")), recorded);
        // A second Btn_Start stops recording, re-enables the library and saves the macro to the
        // file.
        m.w->Click("Btn_Start");
        QVERIFY(!m.page().recording());
        QVERIFY(m.List("LB_PCMacroName")->isEnabled());
        QCOMPARE(m.w->Caption("Btn_Start"), Text(1, "Str400"));
        QCOMPARE(DecodeMacroContent(FileIn(folder)[0].block).lines.events, recorded);

        // Keys recorded in front of row 2: Cancel drops them, OK keeps them.
        for (const bool keep : {false, true}) {
            // Each pass records B down and up 16 ms apart in front of row 2: press, delay and
            // release take the list from 7 to 10 rows; Cancel drops them, OK keeps them.
            m.ClickRow("LB_macro", 2);
            m.w->Click("Btn_Insert");
            m.w->c().Get<QComboBox>("CB_Insert")->setCurrentIndex(2);
            QVERIFY(m.w->c().Find("Btn_InsertStart")->isVisible());
            m.w->Click("Btn_InsertStart");
            QVERIFY(m.page().recording());
            // OK stays disabled while recording, so the panel cannot close mid-capture; the second
            // Btn_InsertStart stops the capture.
            QVERIFY(!m.w->c().Find("Btn_OK")->isEnabled());
            input.Feed(InputEdge::Key(0x42, true, milliseconds(5000)));
            input.Feed(InputEdge::Key(0x42, false, milliseconds(5016)));
            QTRY_COMPARE(m.Items("LB_macro").size(), 10);
            m.w->Click("Btn_InsertStart");
            QVERIFY(m.w->c().Find("Btn_OK")->isEnabled());
            m.w->Click(keep ? "Btn_OK" : "Btn_Cancel");
            QVERIFY(!m.page().inserting());
            QCOMPARE(m.Items("LB_macro").size(), keep ? 10 : 7);
        }
        // Only the kept pass reaches the file, so it holds 10 events.
        QCOMPARE(DecodeMacroContent(FileIn(folder)[0].block).lines.events.size(), 10u);
        QVERIFY2(dialogs.messages.isEmpty(), qPrintable(dialogs.messages.join('|')));
    }

    // The library's names under the button menu wear the menu's colours: the row under the
    // pointer and the selected row in the hover colours, the others as the menu entries.
    void theNamesUnderTheMenuWearTheMenuColours() {
        const QString folder =
            Folder("menu", {Entry("Alpha", kClick), Entry("Beta", kTyped), Entry("Gamma", kClick)});
        MacroWindow m(folder);
        // Page 1, button 3 and a hover on Key_Macro open the names list under the button menu.
        m.w->Click("Btn_Main_1");
        m.w->Click("Key3");
        m.w->Hover("Key_Macro");
        QListWidget* list = m.List("LB_Name");
        QVERIFY(list->isVisible());
        QVERIFY(list->styleSheet().isEmpty());
        // Row 2 is selected and the pointer rests on row 1, leaving row 0 as a plain menu entry.
        list->setCurrentRow(2);
        QTest::mouseMove(list->viewport(), list->visualItemRect(list->item(1)).center());
        // processEvents lets the hover repaint before the viewport is grabbed.
        QCoreApplication::processEvents();
        const LayoutColours& colours = m.w->form->displaySet().colours();
        const QImage look = list->viewport()->grab().toImage();
        const std::pair<int, Rgb> rows[] = {
            {0, colours.menuBack}, {1, colours.menuHoverBack}, {2, colours.menuHoverBack}};
        for (const auto& [row, colour] : rows) {
            const QRect r = list->visualItemRect(list->item(row));
            QCOMPARE(r.height(), 22);
            // The pixel one in from the row's left edge at its vertical centre samples the row's
            // background.
            QCOMPARE(look.pixelColor(r.left() + 1, r.center().y()), ToQColor(colour));
        }
    }

    void aLibraryMacroReachesTheMouseThroughASlot() {
        const QString folder = Folder("assign", {Entry("Typed", kTyped)});
        RecordingDialogs dialogs;
        MacroWindow m(folder);
        m.w->Click("Btn_Main_1");
        m.w->Click("Key3");
        m.w->Hover("Key_Macro");
        QVERIFY(m.List("LB_Name")->isVisible());
        m.w->form->grab().save(
            QDir(qEnvironmentVariable("ORLN7A_SCREENSHOTS")).filePath("macro-name-list.png"));
        // Choosing Typed gives Key3 the macro, shown as its caption; Btn_Apply_1 then writes it to
        // the mouse.
        m.ClickRow("LB_Name", 0);
        QCOMPARE(m.w->Caption("Key3"), QString("Typed"));
        m.w->Click("Btn_Apply_1");
        QVERIFY(dialogs.messages.isEmpty());

        const Bytes& memory = m.w->mouse->Memory();
        MacroBlock block{};
        // In EEPROM mode the block lands at slot 1's address and the name is read from 0x100;
        // profile1KeyTexts is zero-based, so index 2 is Key3.
        std::copy_n(memory.begin() + BaseMacroSlotBlockAddress(1), block.size(), block.begin());
        QCOMPARE(DecodeMacroContent(block).lines.events, kTyped);
        QCOMPARE(MacroNameText(*reinterpret_cast<const MacroName*>(&memory[0x100])),
                 std::string("Typed"));
        QCOMPARE(m.w->form->state().store.profile1KeyTexts[2], std::string("060121"));
    }

    void aLibraryMacroReachesTheDriver() {
        const QString folder = Folder("driver");
        RecordingDialogs dialogs;
        MacroWindow m(folder, false);
        m.NewMacro("Drv");
        // Encode gives the new macro kTyped directly, without the events editor.
        QVERIFY(m.w->form->state().macroBook.Encode(0, MacroLines{"10", kTyped}, {}));
        m.w->Click("Btn_Main_1");
        m.w->Click("Key4");
        m.w->Hover("Key_Macro");
        m.ClickRow("LB_Name", 0);
        QCOMPARE(m.w->Caption("Key4"), QString("Drv"));
        m.w->Click("Btn_Apply_1");
        QVERIFY2(dialogs.messages.isEmpty(), qPrintable(dialogs.messages.join("|")));

        // The SubstituteDriver over the same folder names the image file the apply wrote; the
        // macro's content follows kMacroNameSize bytes of name from kMacros.
        const SubstituteDriver driver(QDir(folder).absolutePath().toStdString() + "/",
                                      kSubstituteDriverId);
        const Bytes image = *ReadMacroFile(driver.ImageFile());
        // The size check comes before the copy, so a short file fails here instead of being read
        // past its end.
        QVERIFY(image.size() >= driver_layout::kMacros + kDriverMacroRecordSize);
        DriverMacroContent content{};
        std::copy_n(image.begin() + driver_layout::kMacros + kMacroNameSize, content.size(),
                    content.begin());
        QCOMPARE(DecodeMacroContent(content).lines.events, kTyped);
        QCOMPARE(m.w->form->state().store.profile1KeyTexts[3], std::string("060120"));
    }
};

// QTEST_MAIN builds the application and runs each private slot in order; the .moc include supplies
// the meta-object code for the Q_OBJECT class defined in this file.
QTEST_MAIN(MacroPageTest)
#include "macro_page_test.moc"
