// Page 5 driven by objectName against the simulated mouse: opening it from a button's menu,
// the guns and their columns, the edits, Confirm with its left-click guard and its write, and
// Cancel.

#include "app/navigation.h"
#include "fire/fire_macro_record.h"
#include "fire/gun_key_list.h"
#include "fire/gun_page.h"
#include "image/section_checks.h"
#include "test_dialogs.h"
#include "test_window.h"

#include <QDir>
#include <QLineEdit>
#include <QtTest>

using namespace orln7a;
using orln7a::testing::Window;

namespace {

// Shots, left press and release, X step, Y step, interval: 256 shots, Y 4, 8 ms.
const Bytes kRecoil{0xFD, 0xFF, 0xA1, 0x21, 0xFB, 0x00, 0xFA, 0x04, 0xFE, 0x01, 0xFC};

// Records 1..10 in the mouse: record r stops on release when r is odd and repeats r + 1
// times; record 10 is empty.
Bytes CraftedArea() {
    // The area starts as zeros, so record 10, bytes 216 to 239, stays empty. Each record is 24
    // bytes, and record r starts at 24 * (r - 1): record 1 at 0, record 9 at 192.
    Bytes area(kFireMacroAreaSize, 0);
    for (int r = 1; r <= 9; ++r) {
        Bytes ops = kRecoil;
        // Byte 1 is overwritten with r. Record 1 then shows a count of "2" and record 6 shows "7",
        // as the column checks below expect.
        ops[1] = static_cast<std::uint8_t>(r);
        // r % 2 is 1 for odd r and 0 for even r. This gives the stop-on-release split described
        // above.
        const auto record = MakeFireMacroRecord(r % 2, ops);
        const auto bytes = FireMacroRecordBytes(*record);
        std::copy(bytes.begin(), bytes.end(), area.begin() + 24 * (r - 1));
    }
    return area;
}

// Returns a copy of the loaded brand settings with the gun feature on and the counts for guns 6
// and 7. It dereferences the loaded settings without checking them.
LoadedOemSettings GunBrand(int gun6Num = 2, int gun7Num = 1) {
    auto oem = *LoadOemSettings();
    oem.settings.gdEnable = true;
    oem.settings.gun6Num = gun6Num;
    oem.settings.gun7Num = gun7Num;
    return oem;
}

// A window on a mouse with the crafted records, read, viewing key mode 2.
std::unique_ptr<Window> GunWindow(LoadedOemSettings oem = GunBrand()) {
    // The records go into the simulated mouse before Poll, so the first read finds them. Clicking
    // Btn_Second_1 then shows key mode 2.
    auto w = std::make_unique<Window>(true, oem);
    w->mouse->SetMemory(0x500, CraftedArea());
    w->Poll();
    w->Click("Btn_Second_1");
    return w;
}

// Clicks the numbered key, then hovers over Key_FireMacro and clicks it, in the order a pointer
// would.
void OpenFromButton(Window& w, int button) {
    w.Click(QString("Key%1").arg(button));
    w.Hover("Key_FireMacro");
    w.Click("Key_FireMacro");
}

QLineEdit* Edit(Window& w, const QString& name) {
    auto* e = w.c().Get<QLineEdit>(name);
    if (e == nullptr)
        qFatal("no edit %s", qPrintable(name));
    return e;
}

QString TextOf(Window& w, const QString& name) {
    return Edit(w, name)->text();
}

// isVisibleTo(page 5) asks whether the widget shows within page 5, whether or not the page itself
// is shown. A missing widget counts as hidden.
bool Shown(Window& w, const QString& name) {
    QWidget* widget = w.c().Find(name);
    return widget != nullptr && widget->isVisibleTo(w.form->page(5));
}

// Copies the simulated memory in the range [from, from + length).
Bytes MemoryAt(Window& w, std::size_t from, std::size_t length) {
    const Bytes& m = w.mouse->Memory();
    return Bytes(m.begin() + from, m.begin() + from + length);
}

// Record r lies at 0x500 + 24 * (r - 1); record 7, for example, starts at 0x590.
FireMacroRecord RecordInMouse(Window& w, int r) {
    return FireMacroRecordFromBytes(MemoryAt(w, 0x500 + 24 * (r - 1), 24));
}

} // namespace

class GunPageTest : public QObject {
    Q_OBJECT

    testing::RecordingDialogs dialogs;

private slots:
    // Runs before each slot, so the message list only holds what that slot caused.
    void init() { dialogs.messages.clear(); }

    void theControlsAreAllThere() {
        auto w = GunWindow();
        QVERIFY2(w->c().missing().isEmpty(), qPrintable(w->c().missing().join(',')));
    }

    // Opening from key 3 shows gun 1 with record 1: count "2", Y "4" and time "8", as kRecoil's
    // comment says. The release box is set because record 1 is odd. Gun 1 has one column and no
    // sights.
    void theMenuOpensGunOneWithTheMousesRecords() {
        auto w = GunWindow();
        OpenFromButton(*w, 3);
        QCOMPARE(w->form->currentPage(), 5);
        QVERIFY(w->form->state().fireAreaLoaded);
        QCOMPARE(w->c().ArtOf("Img_Fire1"), QString("Gun1_02"));
        QCOMPARE(w->c().ArtOf("Img_Fire2"), QString("Gun2_01"));
        QCOMPARE(TextOf(*w, "Edt_FireCnt1"), QString("2"));
        QCOMPARE(TextOf(*w, "Edt_FireY1"), QString("4"));
        QCOMPARE(TextOf(*w, "Edt_FireTime1"), QString("8"));
        QCOMPARE(w->c().ArtOf("Img_FireRKFS1"), QString("CbS_E"));
        QVERIFY(!Shown(*w, "Edt_FireCnt2") && !Shown(*w, "Img_GunMode1"));
    }

    void eachGunShowsItsColumnsAndSights() {
        struct Case {
            int gun;
            int columns;
            std::vector<int> sights;
            QString firstCount; // column 1: record r repeats r + 1 times
        };
        // firstCount follows the record in column 1. Gun 2 uses record 2 and shows "3", gun 6 uses
        // record 6 and shows "7", and gun 7 uses record 8 and shows "9".
        const Case cases[] = {
            {2, 1, {}, "3"}, {6, 2, {1, 2}, "7"}, {7, 3, {3, 4, 5}, "9"}, {1, 1, {}, "2"}};
        auto w = GunWindow();
        OpenFromButton(*w, 3);
        for (const Case& c : cases) {
            w->Click(QString("Btn_Fire%1").arg(c.gun));
            for (int k = 1; k <= 3; ++k)
                QCOMPARE(Shown(*w, QString("Edt_FireX%1").arg(k)), k <= c.columns);
            for (int s = 1; s <= 5; ++s)
                QCOMPARE(Shown(*w, QString("Img_GunMode%1").arg(s)),
                         std::find(c.sights.begin(), c.sights.end(), s) != c.sights.end());
            QCOMPARE(TextOf(*w, "Edt_FireCnt1"), c.firstCount);
            // The selected gun's picture ends in 02 and every other gun's ends in 01.
            for (int g = 1; g <= 7; ++g)
                QCOMPARE(w->c().ArtOf(QString("Img_Fire%1").arg(g)),
                         QString("Gun%1_%2").arg(g).arg(g == c.gun ? "02" : "01"));
        }
        // The pointer lights a gun; leaving it lights only the selected one again.
        w->Hover("Btn_Fire3");
        QCOMPARE(w->c().ArtOf("Img_Fire3"), QString("Gun3_02"));
        // Sends a Leave event directly, as the pointer leaving the button would.
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(w->c().Find("Btn_Fire3"), &leave);
        QCOMPARE(w->c().ArtOf("Img_Fire3"), QString("Gun3_01"));
        w->Hover("Btn_FireConfirm");
        QCOMPARE(w->c().ArtOf("Img_FireConfirm"), QString("BtnS_02"));
        QCoreApplication::sendEvent(w->c().Find("Btn_FireConfirm"), &leave);
        QCOMPARE(w->c().ArtOf("Img_FireConfirm"), QString("BtnS_01"));
    }

    void editsAreClampedAndConfirmWritesTheFourBlocks() {
        auto w = GunWindow();
        OpenFromButton(*w, 3);
        w->Click("Btn_Fire6");
        // Column 2 is record 7: it stops on release.
        QCOMPARE(w->c().ArtOf("Img_FireRKFS2"), QString("CbS_E"));
        struct Step {
            const char* edit;
            const char* typed;
            const char* shown;
        };
        // Each edit shows its value after the page handles it. A count of 300 shows 256, an X of
        // -200 shows -128, a lone "-" is left as typed, a Y offset of 50 shows 27 once Y is 100, a
        // time of 2045 shows 2040, and an empty count shows 1.
        const Step steps[] = {
            {"Edt_FireCnt2", "300", "256"},   {"Edt_FireX2", "-200", "-128"},
            {"Edt_FireX2", "-", "-"},         {"Edt_FireX2", "-7", "-7"},
            {"Edt_FireY2Offset", "-9", "-9"}, {"Edt_FireY2", "100", "100"},
            {"Edt_FireY2Offset", "50", "27"}, {"Edt_FireTime2", "2045", "2040"},
            {"Edt_FireTime1", "15", "15"},    {"Edt_FireCnt1", "", "1"},
        };
        for (const Step& s : steps) {
            Edit(*w, s.edit)->setText(s.typed);
            QCOMPARE(TextOf(*w, s.edit), QString(s.shown));
        }
        // The row label toggles column 2's release box. Record 7 is odd and had it set, so it now
        // clears.
        w->Click("lbl_FireRKFS2");
        QCOMPARE(w->c().ArtOf("Img_FireRKFS2"), QString("CbS_D"));
        // The recording dialogs answer the colour picker with this colour, and it is stored as
        // three texts.
        dialogs.colourAnswer = QColor(10, 20, 30);
        w->Click("IB_FireColor2");
        const SettingsStore& store = w->form->state().store;
        QCOMPARE(store.fireMacroColor[6], (ColorTexts{"10", "20", "30"}));
        QCOMPARE(store.yOffset[6], std::string("27"));

        // Confirm must finish with no message and return to page 1. It stores 0C0607 for key 3, at
        // index 2 because the index is the button number minus one, and captions the key with the
        // gun's name.
        w->Click("Btn_FireConfirm");
        QVERIFY2(dialogs.messages.isEmpty(), qPrintable(dialogs.messages.join('|')));
        QCOMPARE(w->form->currentPage(), 1);
        QCOMPARE(w->form->navigation().view().keyModeShown(), 1);
        QCOMPARE(store.profile2KeyTexts[2], std::string("0C0607"));
        QCOMPARE(w->Caption("Key3"), QString("5.56mm Fire"));

        // After Confirm the mouse holds the edited values. Y offset 27 sits at 0xB0 + 12, the
        // colour at 0xD0 + 18, and record 7 at 0x590. Each record's byte 13 must equal the check
        // computed from the record.
        QCOMPARE(MemoryAt(*w, 0x80 + 15, 6), (Bytes{0x0B, 0x05, 0x79, 0x0B, 0x05, 0x91}));
        QCOMPARE(MemoryAt(*w, 0xB0 + 12, 2), (Bytes{27, 0xE4}));
        QCOMPARE(MemoryAt(*w, 0xD0 + 18, 3), (Bytes{10, 20, 30}));
        const FireMacroRecord seven = RecordInMouse(*w, 7);
        QCOMPARE(seven.releaseMode, 0);
        QCOMPARE(MemoryAt(*w, 0x500 + 24 * 6 + 1, 12),
                 (Bytes{12, 0xFD, 0xFF, 0xA1, 0x21, 0xFB, 0xF9, 0xFA, 100, 0xFE, 0xFF, 0xFC}));
        QCOMPARE(seven.ByteAt(13), *FireMacroCheckByte(seven));
        // Column 1 (record 6): one shot, 15 ms stores 1.
        const FireMacroRecord six = RecordInMouse(*w, 6);
        QCOMPARE(six.ByteAt(3), 0x00);
        QCOMPARE(six.ByteAt(11), 0x01);
        QCOMPARE(six.ByteAt(13), *FireMacroCheckByte(six));

        // "Apply" sends the button with a valid profile check.
        w->Click("Btn_Apply_1");
        QVERIFY2(dialogs.messages.isEmpty(), qPrintable(dialogs.messages.join('|')));
        QCOMPARE(MemoryAt(*w, 0x5B + 6, 3), (Bytes{0x0C, 0x06, 0x07}));
        DataBuf image{};
        std::copy_n(w->mouse->Memory().begin(), image.size(), image.begin());
        SectionCheckReport report;
        LoadWorkingCopy(image, &report);
        QCOMPARE(report.profile, CheckOutcome::Ok);
        QCOMPARE(MemoryAt(*w, 0xB0 + 12, 2), (Bytes{27, 0xE4}));
    }

    void theBoxesTakeOnlyWhatTheirFieldAllows() {
        struct Case {
            const char* edit;
            const char* keys;
            const char* shown;
        };
        // Each box starts from gun 1's value and the keys are typed at its end.
        const Case cases[] = {
            {"Edt_FireCnt1", "a-5", "25"},    {"Edt_FireTime1", "00", "800"},
            {"Edt_FireY1", "-9", "49"},       {"Edt_FireX1", "x-", "0"},
            {"Edt_FireTime1", "000", "2040"},
        };
        for (const Case& c : cases) {
            auto w = GunWindow();
            OpenFromButton(*w, 3);
            QLineEdit* e = Edit(*w, c.edit);
            e->setCursorPosition(e->text().size());
            QTest::keyClicks(e, c.keys);
            QCOMPARE(e->text(), QString(c.shown));
        }
    }

    void theGunCodeFollowsTheBrandsCounts() {
        struct Case {
            int gun6Num, gun7Num, gun;
            const char* code;
        };
        // Key 5, at index 4, takes the code of the confirmed gun. The code for gun 7 changes with
        // the brand counts, for example 0C080A with counts 2 and 3 but 0C0809 with 2 and 2. Gun 4
        // gives 0C0404.
        const Case cases[] = {
            {1, 1, 6, "0C0606"}, {2, 3, 7, "0C080A"}, {2, 2, 7, "0C0809"}, {2, 2, 4, "0C0404"}};
        for (const Case& c : cases) {
            auto w = GunWindow(GunBrand(c.gun6Num, c.gun7Num));
            OpenFromButton(*w, 5);
            w->Click(QString("Btn_Fire%1").arg(c.gun));
            w->Click("Btn_FireConfirm");
            QCOMPARE(w->form->state().store.profile2KeyTexts[4], std::string(c.code));
        }
    }

    // Button 1 is the only left click, so Confirm is refused with one message. The code, caption
    // and mouse memory stay as they were.
    void confirmOnTheOnlyLeftClickIsRefused() {
        auto w = GunWindow();
        OpenFromButton(*w, 1);
        w->Click("Btn_Fire6");
        Edit(*w, "Edt_FireCnt2")->setText("20");
        const Bytes before = w->mouse->Memory();
        w->Click("Btn_FireConfirm");
        QCOMPARE(dialogs.messages, QStringList{"Please keep a Left Key"});
        QCOMPARE(w->form->currentPage(), 1);
        QCOMPARE(w->form->state().store.profile2KeyTexts[0], std::string("010100"));
        QCOMPARE(w->Caption("Key1"), QString("Left Click"));
        QVERIFY(w->mouse->Memory() == before);
    }

    // Exit leaves the key code and the mouse untouched, but the edit stays in the window's
    // records. The next Apply writes count 5 to record 6 as byte 3 = 4.
    void cancelKeepsTheEditsForTheNextApply() {
        auto w = GunWindow();
        OpenFromButton(*w, 3);
        w->Click("Btn_Fire6");
        Edit(*w, "Edt_FireCnt1")->setText("5");
        const Bytes before = w->mouse->Memory();
        const std::string code = w->form->state().store.profile2KeyTexts[2];
        w->Click("Btn_FireExit");
        QCOMPARE(w->form->currentPage(), 1);
        QCOMPARE(w->form->state().store.profile2KeyTexts[2], code);
        QVERIFY(w->mouse->Memory() == before);
        w->Click("Btn_Apply_1");
        QVERIFY2(dialogs.messages.isEmpty(), qPrintable(dialogs.messages.join('|')));
        const FireMacroRecord six = RecordInMouse(*w, 6);
        QCOMPARE(six.ByteAt(3), 4);
        QCOMPARE(six.ByteAt(13), *FireMacroCheckByte(six));
        // Opening again keeps the edit: the area is not read a second time.
        OpenFromButton(*w, 3);
        w->Click("Btn_Fire6");
        QCOMPARE(TextOf(*w, "Edt_FireCnt1"), QString("5"));
    }

    // With writes blocked, Confirm reports "Fail" and leaves the mouse unchanged. The store still
    // gets gun 2's code, and record 2, at index 1, keeps the edited count 9 as byte 3 = 8.
    void aFailedWriteIsReportedAndTheAssignmentStays() {
        auto w = GunWindow();
        OpenFromButton(*w, 3);
        w->Click("Btn_Fire2");
        Edit(*w, "Edt_FireCnt1")->setText("9");
        w->mouse->behaviour().writeAllowed = false;
        const Bytes before = w->mouse->Memory();
        w->Click("Btn_FireConfirm");
        QCOMPARE(dialogs.messages, QStringList{"Fail"});
        QCOMPARE(w->form->state().store.profile2KeyTexts[2], std::string("0C0202"));
        QCOMPARE(w->form->state().fireRecords[1].ByteAt(3), 8);
        QVERIFY(w->mouse->Memory() == before);
    }

    // Record 2 is even, so its box starts clear. Clicking the row caption sets it, makes
    // releaseMode 1 and sets entry 3 of the key table to 0x0E.
    void rowCaptionsToggleColumnOne() {
        auto w = GunWindow();
        OpenFromButton(*w, 3);
        w->Click("Btn_Fire2"); // record 2 plays to its end
        QCOMPARE(w->c().ArtOf("Img_FireRKFS1"), QString("CbS_D"));
        w->Click("lbl_Fire_Marco_Count");
        QCOMPARE(w->c().ArtOf("Img_FireRKFS1"), QString("CbS_E"));
        QCOMPARE(w->form->state().fireRecords[1].releaseMode, 1);
        QCOMPARE(w->form->state().copy.fireMacroKeyTable[3], 0x0E);
    }

    // With 1000 lost chunk acknowledgements, the first read gives up. The user sees one message
    // and the page stays at 1.
    void aFailedFirstReadKeepsPageOne() {
        auto w = GunWindow();
        w->mouse->behaviour().lostChunkAcks = 1000;
        OpenFromButton(*w, 3);
        // The mouse stops answering: the user is told, once.
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(w->form->currentPage(), 1);
        QVERIFY(!w->form->state().fireAreaLoaded);
        // The next opening tries again.
        w->mouse->behaviour().lostChunkAcks = 0;
        OpenFromButton(*w, 3);
        QCOMPARE(w->form->currentPage(), 5);
        QCOMPARE(TextOf(*w, "Edt_FireCnt1"), QString("2"));
    }

    void anUnknownReleaseModeShowsZerosAndKeepsTheBox() {
        auto w = GunWindow();
        Bytes odd = CraftedArea();
        // Byte 0 of record 3 becomes 2, a release mode that is neither 0 nor 1.
        odd[24 * 2] = 2; // record 3
        w->mouse->SetMemory(0x500, odd);
        OpenFromButton(*w, 3);
        // Gun 1 uses record 1, which is odd, so the box is set. Switching to gun 3 leaves the box
        // as it was and does not change entry 6 of the key table.
        QCOMPARE(w->c().ArtOf("Img_FireRKFS1"), QString("CbS_E")); // gun 1: record 1
        const std::uint8_t keyType = w->form->state().copy.fireMacroKeyTable[6];
        w->Click("Btn_Fire3");
        QCOMPARE(w->c().ArtOf("Img_FireRKFS1"), QString("CbS_E"));
        for (const char* edit : {"Edt_FireCnt1", "Edt_FireY1", "Edt_FireTime1"}) {
            QCOMPARE(TextOf(*w, edit), QString("0"));
            QVERIFY(Edit(*w, edit)->isReadOnly());
        }
        QCOMPARE(w->form->state().copy.fireMacroKeyTable[6], keyType);
        // Typing into a box the record cannot take changes nothing.
        const FireMacroRecord before = w->form->state().fireRecords[2];
        Edit(*w, "Edt_FireCnt1")->setText("4");
        QVERIFY(w->form->state().fireRecords[2] == before);
    }

    void aGunKeyListNamesTheGunButtons() {
        auto w = GunWindow();
        // A 30-byte list with 0C 06 07 at bytes 6 to 8. Once parsed, it replaces the gun's caption
        // with "Fire Macro3".
        Bytes file(30, 0);
        file[6] = 0x0C, file[7] = 0x06, file[8] = 0x07;
        w->form->state().gunKeys = *ParseGunKeyList(file);
        OpenFromButton(*w, 3);
        w->Click("Btn_Fire6");
        w->Click("Btn_FireConfirm");
        QCOMPARE(w->Caption("Key3"), QString("Fire Macro3"));
    }

    void screenshotsOfTheGuns() {
        // Runs only when ORLN7A_SCREENSHOTS names a directory. It creates the directory and saves
        // one picture each for guns 1, 6 and 7.
        const QString dir = qEnvironmentVariable("ORLN7A_SCREENSHOTS");
        if (dir.isEmpty())
            QSKIP("ORLN7A_SCREENSHOTS is not set");
        QDir().mkpath(dir);
        auto w = GunWindow();
        OpenFromButton(*w, 3);
        for (int gun : {1, 6, 7}) {
            w->Click(QString("Btn_Fire%1").arg(gun));
            QVERIFY(w->form->grab().save(dir + QString("/page5-gun%1.png").arg(gun)));
        }
    }
};

// Creates the Qt application and runs each private slot, with init before each one.
QTEST_MAIN(GunPageTest)
#include "gun_page_test.moc"
