// Pages 2 and 3 driven by objectName against the simulated mouse: DPI sliders, level count,
// current level, colours, the AIM slider, rapid fire, LED modes and switches; what "Apply"
// writes and what "Read" of a crafted image shows.

#include "image/image_layout.h"
#include "image/section_checks.h"
#include "image/system_mouse_settings.h"
#include "lighting/dpi_levels.h"
#include "oem/data_folders.h"
#include "test_dialogs.h"
#include "test_window.h"

#include "app/desktop_mouse_settings.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QtTest>

using namespace orln7a;
using orln7a::testing::Text;
using orln7a::testing::Window;

namespace {

// Gives the text key that DpiTextKey makes for a stored DPI step, so a caption can be compared
// with the language table's entry for whatever value the store holds.
std::string DpiKey(int index) {
    return DpiTextKey(index);
}

// Uses isVisibleTo against the form rather than isVisible, so a widget counts as shown when every
// parent up to the form is visible, whether or not the form is on screen; a name that finds no
// widget counts as hidden.
bool Shown(Window& w, const char* name) {
    QWidget* widget = w.c().Find(name);
    return widget != nullptr && widget->isVisibleTo(w.form.get());
}

// Presses and lets go of a slider at x, as a user's click on its ruler.
void ClickSlider(Window& w, const QString& name, int x) {
    QWidget* slider = w.c().Find(name);
    // QVERIFY2 returns from this void helper when no slider has the name, recording the failure
    // without clicking.
    QVERIFY2(slider, qPrintable(name));
    // Mid-height keeps the press on the ruler's track, so x alone chooses the stop.
    const QPoint at(x, slider->height() / 2);
    QTest::mousePress(slider, Qt::LeftButton, {}, at);
    QTest::mouseRelease(slider, Qt::LeftButton, {}, at);
}

void Type(Window& w, const char* edit, const char* text) {
    auto* e = w.c().Get<QLineEdit>(edit);
    QVERIFY2(e, edit);
    e->setFocus();
    // Selecting everything first makes the typed keys replace the old text instead of adding to
    // it.
    e->selectAll();
    QTest::keyClicks(e, text);
}

// The mouse's image, which must pass every section check.
WorkingCopy Written(Window& w) {
    DataBuf image{};
    // Only the first image.size() bytes of the mouse memory go through the section checks.
    std::copy_n(w.mouse->Memory().begin(), image.size(), image.begin());
    SectionCheckReport report;
    const WorkingCopy copy = LoadWorkingCopy(image, &report);
    // QCOMPARE returns from its enclosing function on failure and so needs a void one; the lambda
    // gives it that, and a failed check is still recorded while Written returns the copy.
    [&] {
        QCOMPARE(report.parameterA, CheckOutcome::Ok);
        QCOMPARE(report.parameterB, CheckOutcome::Ok);
        QCOMPARE(report.fireKey, CheckOutcome::Ok);
    }();
    return copy;
}

// The mouse's image changed by `edit`, with its check bytes stamped.
template <class Edit> void Craft(Window& w, Edit edit) {
    DataBuf image{};
    std::copy_n(w.mouse->Memory().begin(), image.size(), image.begin());
    WorkingCopy copy = UnpackWorkingCopy(image);
    edit(copy);
    // Stamping after the edit recomputes the check bytes over the changed sections, so the crafted
    // image passes the same checks Written asserts.
    StampSectionChecks(copy);
    PackWorkingCopy(copy, image);
    // The whole image goes back from address 0, so a later Read sees the edit.
    w.mouse->SetMemory(0, image);
}

} // namespace

class LightingPagesTest : public QObject {
    Q_OBJECT

    testing::RecordingDialogs dialogs;

private slots:
    // Qt Test runs init before every test slot, so recorded messages and the colour answer never
    // carry from one test into the next.
    void init() {
        dialogs.messages.clear();
        dialogs.colourAnswer = QColor();
    }

    void dpiLevelsReachTheMouse() {
        Window w(true);
        w.Poll();
        w.Click("Btn_Adv_1");
        // DPI_Count 11: a 20 px ruler from -5, so x 60 lies on stop 3.
        ClickSlider(w, "slider_DPI3", 60);
        // Caption keys follow the stop, Str303 for stop 3 and Str310 for stop 10, and slider
        // values are the stop times 100, so stop 3 reads 300.
        QCOMPARE(w.Caption("lbl_DPI3Value"), Text(1, "Str303"));
        QCOMPARE(w.c().Get<QSlider>("slider_DPI3")->value(), 300);
        // x 400 lies beyond stop 10's place on the 20 px ruler, so level 1 takes the top stop and
        // its caption Str310.
        ClickSlider(w, "slider_DPI1", 400);
        QCOMPARE(w.Caption("lbl_DPI1Value"), Text(1, "Str310"));
        // Seven levels show level 7's ruler marks, one per DPI step; five levels hide them.
        auto* count = w.c().Get<QComboBox>("cbb_DPICount");
        // Each arrow key moves the count by one item: Down from the starting six gives 7, and two
        // Ups bring it to 5.
        QTest::keyClick(count, Qt::Key_Down);
        QCOMPARE(count->currentText(), QString("7"));
        QVERIFY(w.c().Find("Img_DPI7_11")->isVisible());
        QTest::keyClick(count, Qt::Key_Up);
        QVERIFY(!w.c().Find("Img_DPI7_1")->isVisible());
        // Five levels: level 5 becomes current, 6 and 7 go out of use.
        QTest::keyClick(count, Qt::Key_Up);
        QCOMPARE(count->currentText(), QString("5"));
        // At five levels sliders 6 and 7 are disabled while slider 5 stays usable.
        QVERIFY(!w.c().Find("slider_DPI6")->isEnabled());
        QVERIFY(w.c().Find("slider_DPI5")->isEnabled());
        QCOMPARE(w.c().ArtOf("Img_DPI5"), QString("CbS_E"));
        // With the count box shown, the level labels leave the count alone.
        w.Click("lbl_DPI5");
        QCOMPARE(count->currentText(), QString("5"));
        // A level out of use cannot be current; one in use can.
        w.Click("Img_DPI5");
        w.Click("Img_DPI2");
        QCOMPARE(w.c().ArtOf("Img_DPI2"), QString("CbS_E"));
        QCOMPARE(w.c().ArtOf("Img_DPI5"), QString("CbS_D"));
        // The recording dialogs answer the colour picker with (1, 2, 3), which lbl_DPI4Col stores
        // as level 4's colour.
        dialogs.colourAnswer = QColor(1, 2, 3);
        w.Click("lbl_DPI4Col");
        w.Click("Btn_Apply_2");
        QVERIFY2(dialogs.messages.isEmpty(), qPrintable(dialogs.messages.join('|')));
        const WorkingCopy copy = Written(w);
        // Byte 0x02 holds the level count chosen in the box, 5.
        QCOMPARE(copy.parameterA[0x02], std::uint8_t(5));
        // Level n's stop sits at byte 0x05 + n: level 1 at 0x06 holds stop 10, level 3 at 0x08
        // holds stop 3, and readingShowsBothPages reads level 2 from 0x07.
        QCOMPARE(copy.parameterA[0x06], std::uint8_t(10));
        QCOMPARE(copy.parameterA[0x08], std::uint8_t(3));
        // Colours take three bytes per level from 0x1A, so level 4 starts at 0x1A + 3 * 3 = 0x1A +
        // 9 and holds 1, 2, 3.
        QCOMPARE(copy.parameterA[0x1A + 9], std::uint8_t(1));
        QCOMPARE(copy.parameterA[0x1A + 10], std::uint8_t(2));
        QCOMPARE(copy.parameterA[0x1A + 11], std::uint8_t(3));
        // parameterB[0] is the zero-based current level, 1 for level 2, and byte 1 its bitwise
        // complement, 0xFE.
        QCOMPARE(copy.parameterB[0], std::uint8_t(1));
        QCOMPARE(copy.parameterB[1], std::uint8_t(0xFE));
    }

    void aDragShowsTheValueAndTheReleaseSnaps() {
        Window w(true);
        w.Poll();
        w.Click("Btn_Adv_1");
        QWidget* slider = w.c().Find("slider_DPI4");
        const int y = slider->height() / 2;
        QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(10, y));
        // The move is sent as a raw event with the left button held, dragging to the slider's
        // right end; mid-drag the caption already shows the top stop, Str310.
        QMouseEvent move(QEvent::MouseMove, QPointF(slider->width() - 1, y),
                         slider->mapToGlobal(QPointF(slider->width() - 1, y)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(slider, &move);
        QCOMPARE(w.Caption("lbl_DPI4Value"), Text(1, "Str310"));
        // Only the release decides the value: with 20 px stops from -5, (37 + 5) / 20 = 2.1 falls
        // on stop 2, so the slider snaps to 200 and the caption to Str302.
        QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(37, y));
        QCOMPARE(w.c().Get<QSlider>("slider_DPI4")->value(), 200);
        QCOMPARE(w.Caption("lbl_DPI4Value"), Text(1, "Str302"));
        // store.cpi is indexed from zero, so level 4's stop lands in cpi[3].
        QCOMPARE(w.form->state().store.cpi[3], 2);
    }

    void theAimSliderSetsEveryAimButton() {
        Window w(true);
        w.Poll();
        // Hovering walks the button menu through Key_Special to Key_AIMKey, whose click makes Key5
        // an AIM button before page 2 opens.
        w.Click("Key5");
        w.Hover("Key_Special");
        w.Hover("Key_AIMKey");
        w.Click("Key_AIMKey");
        w.Click("Btn_Adv_1");
        ClickSlider(w, "slider_DPI8", 100); // stop 5
        QVERIFY2(dialogs.messages.isEmpty(), qPrintable(dialogs.messages.join('|')));
        QCOMPARE(w.Caption("lbl_AIMKeyValue"), Text(1, "Str305"));
        w.Click("Btn_Apply_2");
        // The AIM value is read straight from mouse memory: the stop, 5, is the middle one of the
        // three bytes from 0x4C.
        const Bytes& memory = w.mouse->Memory();
        QCOMPARE((std::array<std::uint8_t, 3>{memory[0x4C], memory[0x4D], memory[0x4E]}),
                 (std::array<std::uint8_t, 3>{0x0A, 5, 0}));
    }

    void theAimSliderNeedsAnAimButton() {
        Window w(true);
        w.Poll();
        w.Click("Btn_Adv_1");
        ClickSlider(w, "slider_DPI8", 100);
        // With no button given the AIM action, the click raises this message and both caption and
        // slider stay at stop 0.
        QCOMPARE(dialogs.messages, QStringList{"Please select a AIM Key in Profile!"});
        QCOMPARE(w.Caption("lbl_AIMKeyValue"), Text(1, "Str300"));
        QCOMPARE(w.c().Get<QSlider>("slider_DPI8")->value(), 0);
    }

    void rapidFireValuesReachTheMouse() {
        Window w(true);
        w.Poll();
        w.Click("Btn_Adv_1");
        Type(w, "Edt_Repeat1", "300");
        // The edit caps its value at 255, so typing 300 leaves 255.
        QCOMPARE(w.c().Get<QLineEdit>("Edt_Repeat1")->text(), QString("255"));
        Type(w, "Edt_DelayTime1", "9");
        w.Click("Btn_Apply_2");
        // Repeat counts are stored one below what is shown, so 255 becomes 254 and a stored 0x02
        // reads back as 3; the delay at byte 8 keeps its value, 9. Each Written call re-reads and
        // rechecks the image.
        QCOMPARE(Written(w).fireKey[2], std::uint8_t(254));
        QCOMPARE(Written(w).fireKey[8], std::uint8_t(9));
        // Continuous fire disables the repeat edit, shows 3 in it and stores 0xFF in place of a
        // count.
        w.Click("lbl_FireContinue");
        QCOMPARE(w.c().ArtOf("Img_FireContinue"), QString("CbS_E"));
        QVERIFY(!w.c().Find("Edt_Repeat1")->isEnabled());
        QCOMPARE(w.c().Get<QLineEdit>("Edt_Repeat1")->text(), QString("3"));
        w.Click("Btn_Apply_2");
        QCOMPARE(Written(w).fireKey[2], std::uint8_t(0xFF));
    }

    void lightingReachesTheMouse() {
        Window w(true);
        w.Poll();
        w.Click("Btn_Second_1"); // key mode 2 is viewed, and current
        w.Click("Btn_Breath_1");
        w.Click("lbl_MCULEDMode4");
        QCOMPARE(w.c().ArtOf("Img_MCULEDMode4"), QString("RdS_E"));
        QCOMPARE(w.c().ArtOf("Img_MCULEDMode2"), QString("RdS_D"));
        w.Click("lbl_LEDOff");
        QCOMPARE(w.c().ArtOf("Img_LEDOff"), QString("RdS_E"));
        QCOMPARE(w.c().ArtOf("Img_LEDOn"), QString("RdS_D"));
        w.Click("lbl_NoSaveKeyMode");
        w.Click("lbl_B4CPIOff");
        w.Click("Img_MCULEDNum_5");
        ClickSlider(w, "slider_Breath_Speed", 200); // the fast end: step 0
        QCOMPARE(w.c().Get<QSlider>("slider_Breath_Speed")->value(), 700);
        w.Click("lbl_MCULED6Control");
        w.Click("Btn_Apply_3");
        QVERIFY2(dialogs.messages.isEmpty(), qPrintable(dialogs.messages.join('|')));
        const WorkingCopy copy = Written(w);
        // parameterB[2] holds the mode in its low bits with 0x08 for LED off, here 4 | 8 = 0x0C,
        // and byte 3 is its complement, as with the level pair at bytes 0 and 1.
        QCOMPARE(copy.parameterB[2], std::uint8_t(0x04 | 0x08));
        QCOMPARE(copy.parameterB[3], std::uint8_t(~(0x04 | 0x08)));
        QVERIFY(copy.parameterA[0x00] & 0x08);            // HALF: the key mode is not kept
        QVERIFY(!(copy.parameterA[0x00] & 0x01));         // M+DPI off
        QCOMPARE(copy.parameterA[0x03] >> 4, 13 - 8);     // eight LEDs
        QVERIFY(!(copy.parameterA[0x03] & 0x08));         // half brightness
        // With the key mode not kept, the pair at bytes 4 and 5 holds 0 and its complement 0xFF
        // although mode 2 was viewed.
        QCOMPARE(copy.parameterB[4], std::uint8_t(0x00)); // key mode 1 is written
        QCOMPARE(copy.parameterB[5], std::uint8_t(0xFF));
    }

    void readingShowsBothPages() {
        Window w(true);
        w.Poll();
        // The crafted bytes go to the mouse first; Btn_Read_1 then pulls them into both pages.
        Craft(w, [](WorkingCopy& copy) {
            copy.parameterA[0x00] |= 0x80; // RB two-colour LED
            copy.parameterA[0x01] |= 0x08;
            copy.parameterA[0x02] = 3;
            copy.parameterA[0x07] = 11;
            copy.parameterB[0] = 2;
            copy.parameterB[1] = 0xFD;
            copy.parameterB[2] = 0x05; // RB mode 5, LED on
            copy.parameterB[3] = 0xFA;
            copy.fireKey[2] = 0x02;
            copy.fireKey[8] = 0x06;
        });
        w.Click("Btn_Read_1");
        w.Click("Btn_Adv_1");
        // Byte 0x07 is level 2's stop, 11, shown as Str311; count 3 leaves level 4 disabled, and
        // parameterB[0] = 2 makes level 3 current.
        QCOMPARE(w.Caption("lbl_DPI2Value"), Text(1, "Str311"));
        QCOMPARE(w.c().Get<QComboBox>("cbb_DPICount")->currentText(), QString("3"));
        QCOMPARE(w.c().ArtOf("Img_DPI3"), QString("CbS_E"));
        QVERIFY(!w.c().Find("slider_DPI4")->isEnabled());
        // Repeat byte 0x02 reads back as 3, one above the stored value; delay 6 shows unchanged,
        // and a count other than 0xFF leaves continuous fire off.
        QCOMPARE(w.c().Get<QLineEdit>("Edt_Repeat1")->text(), QString("3"));
        QCOMPARE(w.c().Get<QLineEdit>("Edt_DelayTime1")->text(), QString("6"));
        QCOMPARE(w.c().ArtOf("Img_FireContinue"), QString("CbS_D"));
        // The colour dialog belongs to the flowing light only.
        dialogs.colourAnswer = QColor(9, 9, 9);
        w.Click("lbl_DPI1Col");
        // store.cpiColor holds its channels as text; a red that did not become "9" shows the click
        // took no colour with the two-colour LED set.
        QVERIFY(w.form->state().store.cpiColor[0].r != "9");
        w.Click("Btn_Breath_1");
        // With the two-colour LED the page shows the RB controls in place of the MCU ones: mode 5
        // from parameterB[2] is marked, while the MCU modes, speed slider, LED count and controls
        // are hidden.
        QVERIFY(Shown(w, "lbl_RBLEDMode5"));
        QCOMPARE(w.c().ArtOf("Img_RBLEDMode5"), QString("RdS_E"));
        QVERIFY(!Shown(w, "lbl_MCULEDMode1"));
        QVERIFY(!Shown(w, "slider_Breath_Speed"));
        QVERIFY(!Shown(w, "Img_MCULEDNum_1"));
        QVERIFY(!Shown(w, "lbl_MCULED3Control"));
        QVERIFY(Shown(w, "lbl_LCPIOn"));
    }

    void aLanguageSwitchKeepsWhatThePagesShow() {
        Window w(true);
        w.Poll();
        // Byte 0x02 = 4 limits the levels to four, so level 5's slider is disabled and its marker
        // hidden after the switch.
        Craft(w, [](WorkingCopy& copy) {
            copy.parameterA[0x00] |= 0x80; // RB two-colour LED
            copy.parameterA[0x01] |= 0x08;
            copy.parameterA[0x02] = 4;
            copy.parameterB[0] = 2; // level 3 is current
            copy.parameterB[1] = 0xFD;
        });
        w.Click("Btn_Read_1");
        w.Click("Btn_Breath_1");
        // Switching to the second language rebuilds the captions; the checks after it show which
        // controls are visible and which values stay as read.
        w.Click("Btn_Lang2_3");
        QVERIFY(Shown(w, "lbl_RBLEDMode1"));
        QVERIFY(!Shown(w, "lbl_MCULEDMode1"));
        QVERIFY(!Shown(w, "slider_Breath_Speed"));
        w.Click("Btn_Adv_3");
        QVERIFY(!w.c().Find("slider_DPI5")->isEnabled());
        QVERIFY(!Shown(w, "Img_DPI5"));
        QCOMPARE(w.c().ArtOf("Img_DPI3"), QString("CbS_E"));
        // The expected caption is the second language's text for whatever stop level 1 holds, so
        // the check holds for any stored value.
        QCOMPARE(w.Caption("lbl_DPI1Value"), Text(2, DpiKey(w.form->state().store.cpi[0]).c_str()));
    }

    void offeredModesShowOnTheLightPage() {
        Window w(true);
        w.Poll();
        // Clearing only bit 0x08 of byte 0x04 hides mode 3's label and marker while mode 4 still
        // shows.
        Craft(w, [](WorkingCopy& copy) { copy.parameterA[0x04] = 0xFF & ~0x08; });
        w.Click("Btn_Read_1");
        w.Click("Btn_Breath_1");
        QVERIFY(!Shown(w, "lbl_MCULEDMode3"));
        QVERIFY(!Shown(w, "Img_MCULEDMode3"));
        QVERIFY(Shown(w, "lbl_MCULEDMode4"));
    }

    void systemMouseSettingsAreWrittenOnEveryChange() {
        // Removing the file first makes the window start from defaults, so slider_Spd shows 500.
        const std::filesystem::path file = EditorConfigFolder() / "MouseSettings.txt";
        std::filesystem::remove(file);
        {
            Window w(true);
            w.Poll();
            w.Click("Btn_Adv_1");
            QCOMPARE(w.c().Get<QSlider>("slider_Spd")->value(), 500); // nothing stored: level 6
            ClickSlider(w, "slider_Spd", 40);                         // 26 px stops from -7
            // (40 + 7) / 26 = 1.8 falls on stop 1, giving 100; the change reaches the file at
            // once, as the reads that follow show.
            QCOMPARE(w.c().Get<QSlider>("slider_Spd")->value(), 100);
            // A separate backend over the same file reads it after each change, so the checks see
            // what the window wrote rather than its memory.
            FileMouseSettingsBackend stored(file);
            QCOMPARE(stored.ReadKey(kMouseKey)->at("MouseSensitivity"), std::string("2"));
            QCOMPARE(stored.ReadKey(kMouseKey)->at("DoubleClickSpeed"), std::string("480"));
            w.Click("lbl_IsScreen");
            QCOMPARE(w.c().ArtOf("Img_IsScreen"), QString("CbS_E"));
            // Screen scrolling disables the scroll slider and writes -1 as the wheel lines;
            // turning it off writes 3 back.
            QVERIFY(!w.c().Find("slider_SrcSpd")->isEnabled());
            QCOMPARE(stored.ReadKey(kDesktopKey)->at("WheelScrollLines"), std::string("-1"));
            w.Click("lbl_IsScreen");
            QCOMPARE(stored.ReadKey(kDesktopKey)->at("WheelScrollLines"), std::string("3"));
            QCOMPARE(w.c().ArtOf("Img_IsControl"), QString("CbS_E"));
            w.Click("lbl_IsControl");
            QCOMPARE(w.c().ArtOf("Img_IsControl"), QString("CbS_D"));
            // Unticking the control box writes both thresholds as 0; ticking it again restores
            // MouseThreshold2 to 10.
            QCOMPARE(stored.ReadKey(kMouseKey)->at("MouseThreshold1"), std::string("0"));
            QCOMPARE(stored.ReadKey(kMouseKey)->at("MouseThreshold2"), std::string("0"));
            w.Click("lbl_IsControl");
            QCOMPARE(stored.ReadKey(kMouseKey)->at("MouseThreshold2"), std::string("10"));
        }
        // A new window reads them back.
        Window again(true);
        // The first window's scope has ended, so this window's values come only from the file.
        QCOMPARE(again.c().Get<QSlider>("slider_Spd")->value(), 100);
        QCOMPARE(again.c().ArtOf("Img_IsControl"), QString("CbS_E"));
        // Removing the file again keeps later runs starting from defaults.
        std::filesystem::remove(file);
    }

    void screenshotsOfPagesTwoAndThree() {
        const QString dir = qEnvironmentVariable("ORLN7A_SCREENSHOTS");
        // Screens are saved only when ORLN7A_SCREENSHOTS names a folder; QSKIP ends the slot
        // otherwise, and mkpath creates the folder when missing.
        if (dir.isEmpty())
            QSKIP("ORLN7A_SCREENSHOTS is not set");
        QDir().mkpath(dir);
        Window w(true);
        w.Poll();
        w.Click("Btn_Adv_1");
        QVERIFY(w.form->grab().save(dir + "/page2-settings.png"));
        w.Click("Btn_Breath_1");
        QVERIFY(w.form->grab().save(dir + "/page3-light-mcu.png"));
        // The two-colour LED is crafted after page 3 is open, and page 3's own Read button pulls
        // it in for the RB screen.
        Craft(w, [](WorkingCopy& copy) {
            copy.parameterA[0x00] |= 0x80;
            copy.parameterA[0x01] |= 0x08;
            copy.parameterB[2] = 0x02;
            copy.parameterB[3] = 0xFD;
        });
        w.Click("Btn_Read_3");
        QVERIFY(w.form->grab().save(dir + "/page3-light-rb.png"));
    }
};

// QTEST_MAIN builds the application and runs each private slot in order; the .moc include supplies
// the meta-object code for a Q_OBJECT class defined in a .cpp file.
QTEST_MAIN(LightingPagesTest)
#include "lighting_pages_test.moc"
