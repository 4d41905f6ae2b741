// The whole window driven by objectName against the simulated mouse: start-up, navigation and
// its no-device guard, language switching, the layout pass, the action buttons.

#include "app/device_controller.h"
#include "app/display_set.h"
#include "app/navigation.h"
#include "app/tform1.h"
#include "device/simulated_backend.h"
#include "fire/gun_page_options.h"
#include "image/section_checks.h"
#include "lighting/settings_page_options.h"
#include "macros/macro_page_options.h"
#include "oem/language_table.h"
#include "oem/resource_catalogue.h"
#include "test_dialogs.h"
#include "test_window.h"
#include "ui/skin_controls.h"
#include "ui/skin_images.h"
#include "ui/skin_label.h"
#include "ui/skin_list.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <filesystem>
#include <fstream>
#include <functional>

using namespace orln7a;
using orln7a::testing::Text;
using orln7a::testing::Window;

// Each slot builds its own Window and checks state, captions and artwork names through the
// controls' objectNames. The dialogs member is built with the test object and routes every dialog
// to recorded messages and preset answers for all slots; only the message-box slot takes it out
// for a moment.
class WindowTest : public QObject {
    Q_OBJECT

    testing::RecordingDialogs dialogs;

private slots:
    // QtTest runs init before every slot, so each slot's message checks see only its own messages;
    // openAnswer and saveAnswer are not reset and carry over to later slots.
    void init() { dialogs.messages.clear(); }

    // With no mouse plugged in, start-up must end on page 1 in the no-device state, with the busy
    // overlay shown and both device timers stopped.
    void startUpEndsInTheNoDeviceStateWithEveryControlOfEverySet() {
        Window w(false);
        QVERIFY(w.form->noDeviceState());
        QVERIFY(w.form->BusyOverlayVisible());
        QCOMPARE(w.form->currentPage(), 1);
        QVERIFY(!w.form->devTimer()->isActive() && !w.form->devTimerFirst()->isActive());
        // Each navigation control exists four times, numbered 1 to 4, and every copy must wear the
        // same artwork and caption.
        for (int n = 1; n <= 4; ++n) {
            QCOMPARE(w.c().ArtOf(QString("Img_Main_%1").arg(n)), QString("SetS_03"));
            QCOMPARE(w.c().ArtOf(QString("Img_Macro_%1").arg(n)), QString("SetS_01"));
            QCOMPARE(w.c().ArtOf(QString("Img_Lang1_%1").arg(n)), QString("Lang_03"));
            QCOMPARE(w.Caption(QString("Btn_Apply_%1").arg(n)), QString("Apply"));
        }
        // The editors show the first default image.
        QCOMPARE(w.Caption("Key1"), QString("Left Click"));
        QCOMPARE(w.Caption("Key6"), QString("DPI +"));
        QCOMPARE(w.form->applicationTitle(), QString("Corvane Gaming Mouse"));
        QCOMPARE(w.Caption("Key_Standard"), QString(" * Standard Mouse Keys"));
        // Every control a layout table places exists, in all three sets.
        for (int set = 1; set <= 3; ++set) {
            // For each display set, unknownControls must be empty; its names are joined into the
            // failure message so a failure shows the offending controls.
            w.form->displaySet().SelectLanguage(set);
            QVERIFY2(w.form->displaySet().unknownControls().isEmpty(),
                     qPrintable(w.form->displaySet().unknownControls().join(' ')));
        }
        // Start-up alone raises no dialog; the "Finding the specified device" message comes only
        // from a click (see the next tests).
        QVERIFY(dialogs.messages.isEmpty());
        // The lists paint their own colours, in every set: none carries a style sheet.
        for (const char* list : {"LB_Name", "LB_PCMacroName", "LB_macro"})
            QVERIFY2(w.c().Get<SkinList>(list), list);
        // findChildren searches recursively by default, so every item view under the window is
        // checked, not only the three named lists.
        for (const QAbstractItemView* view : w.form->findChildren<QAbstractItemView*>())
            QVERIFY2(view->styleSheet().isEmpty(), qPrintable(view->objectName()));
        // Every control a page controller looks up is there.
        QVERIFY2(w.c().missing().isEmpty(), qPrintable(w.c().missing().join(' ')));

        // Only CreateLoadingWindow starts the first device timer; before it both timers were
        // stopped, so start-up by itself does not poll.
        w.form->CreateLoadingWindow();
        QVERIFY(w.form->devTimerFirst()->isActive());
    }

    // Expected artwork is read from default-constructed option structs, so changing a default
    // there changes the expectation here without editing the test; check boxes use CbS_E/CbS_D,
    // radio-style indicators RdS_E/RdS_D.
    void theIndicatorsStartFromThePagesOptions() {
        Window w(false);
        const auto check = [](bool on) { return QString(on ? "CbS_E" : "CbS_D"); };
        const auto radio = [](bool on) { return QString(on ? "RdS_E" : "RdS_D"); };
        const SettingsPageOptions settings;
        QCOMPARE(w.c().ArtOf("Img_IsControl"), check(settings.enhancePointerPrecision));
        QCOMPARE(w.c().ArtOf("Img_IsScreen"), check(settings.oneScreenAtATime));

        const MacroPageOptions macro;
        // Img_ReleaseStop and Img_ReleaseContiue take opposite values of releaseStop, so exactly
        // one of that pair is lit whatever the default.
        const std::array<std::pair<const char*, bool>, 10> indicators = {{
            {"LED_RecDelay", macro.delay == DelayMode::Recorded},
            {"LED_DelayTime", macro.delay == DelayMode::Fixed},
            {"LED_NoDelay", macro.delay == DelayMode::None},
            {"Img_ReleaseStop", macro.releaseStop},
            {"Img_ReleaseContiue", !macro.releaseStop},
            {"Img_CircleTimes", macro.loop == MacroLoop::Times},
            {"Img_CircleAll", macro.loop == MacroLoop::Endless},
            {"LED_InsertRecDelay", macro.insertDelay == DelayMode::Recorded},
            {"LED_InsertDelayTime", macro.insertDelay == DelayMode::Fixed},
            {"LED_InsertNoDelay", macro.insertDelay == DelayMode::None},
        }};
        for (const auto& [name, on] : indicators)
            QVERIFY2(w.c().ArtOf(name) == radio(on), name);

        const GunPageOptions gun;
        // With selectedGun 3, for example, Img_Fire3 must wear "Gun3_02" and every other Img_FireN
        // "GunN_01".
        for (int g = 1; g <= 7; ++g)
            QCOMPARE(w.c().ArtOf(QString("Img_Fire%1").arg(g)),
                     QString("Gun%1_%2").arg(g).arg(g == gun.selectedGun ? "02" : "01"));
        // stopOnRelease is indexed from zero while the controls are numbered from 1, hence k - 1.
        for (int k = 1; k <= kGunPageColumns; ++k)
            QCOMPARE(w.c().ArtOf(QString("Img_FireRKFS%1").arg(k)),
                     check(gun.stopOnRelease[static_cast<std::size_t>(k - 1)]));
    }

    // Without a mouse a page button leaves the window on page 1 and raises exactly one message.
    void pagesWithoutAMouseExplainAndStayOnPageOne() {
        Window w(false);
        w.Click("Btn_Breath_1");
        QCOMPARE(dialogs.messages, QStringList{"Finding the specified device"});
        QCOMPARE(w.form->currentPage(), 1);
        // Leaving a page button in the no-device state selects nothing.
        QCOMPARE(w.c().ArtOf("Img_Breath_1"), QString("SetS_01"));
        // Apply and Confirm each add one more message, making three; their texts are not checked.
        w.Click("Btn_Apply_2");
        w.Click("Btn_Confirm_1");
        QCOMPARE(dialogs.messages.size(), 3);
        QVERIFY(w.form->isVisible()); // "Confirm" without a mouse keeps the window
    }

    // Plugged before start-up, one Poll must find and read the mouse and clear both the no-device
    // state and the overlay.
    void theMouseIsFoundReadAndThePagesSwitch() {
        Window w(true);
        w.Poll();
        QVERIFY(w.form->state().deviceReady);
        QVERIFY(!w.form->noDeviceState());
        QVERIFY(!w.form->BusyOverlayVisible());
        // Each button is paired with the page it must land on; both Btn_Second_4 and Btn_Main_1
        // lead to page 1.
        const std::array<std::pair<const char*, int>, 5> pages = {{{"Btn_Adv_1", 2},
                                                                   {"Btn_Breath_2", 3},
                                                                   {"Btn_Macro_3", 4},
                                                                   {"Btn_Second_4", 1},
                                                                   {"Btn_Main_1", 1}}};
        for (const auto& [button, page] : pages) {
            w.Click(button);
            QCOMPARE(w.form->currentPage(), page);
            // The stem is the middle part of the button name: "Btn_Breath_2" gives "Breath", so
            // all four Img_Breath_n must show SetS_03.
            const QString stem = QString(button).section('_', 1, 1);
            for (int n = 1; n <= 4; ++n)
                QCOMPARE(w.c().ArtOf(QString("Img_%1_%2").arg(stem).arg(n)), QString("SetS_03"));
        }
        // Btn_Main_1 came last, so keyMode must be back at 0 (Btn_Second sets it to 1, as the next
        // test shows).
        QCOMPARE(w.form->state().store.keyMode, 0);
        QVERIFY(dialogs.messages.isEmpty());

        // One poll after unplugging must notice the missing device and bring back the no-device
        // state.
        w.backend->Unplug("/dev/sim");
        w.Poll();
        QVERIFY(w.form->noDeviceState());
        QCOMPARE(w.form->currentPage(), 1);
    }

    // gdEnable in the OEM settings decides the gaming view: the panel is 195 high with the gun
    // hint shown when set, 165 high without it otherwise. The main view is always 165 with the
    // hint hidden.
    void gamingViewShowsTheGunHintOnlyWhereTheBrandAndTheLayoutAllowIt() {
        struct Case {
            bool gdEnable;
            int expectedHeight;
            bool hintShown;
        };
        for (const Case& k : {Case{true, 195, true}, Case{false, 165, false}}) {
            // Each case loads fresh OEM settings and builds a fresh window, so the flag from one
            // case cannot leak into the next.
            auto oem = *LoadOemSettings();
            oem.settings.gdEnable = k.gdEnable;
            Window w(true, oem);
            w.Poll();
            w.Click("Btn_Second_1");
            QCOMPARE(w.form->state().store.keyMode, 1);
            QCOMPARE(w.c().Find("Pnl_Main")->height(), k.expectedHeight);
            QCOMPARE(w.c().Find("IB_ComboKey3")->isVisibleTo(w.form.get()), k.hintShown);
            w.Click("Btn_Main_1");
            QCOMPARE(w.c().Find("Pnl_Main")->height(), 165);
            QVERIFY(!w.c().Find("IB_ComboKey3")->isVisibleTo(w.form.get()));
        }
    }

    // Switching language from page 4, through the fourth copy of the language-2 button, must keep
    // page 4 and its Gb_Delay group visible.
    void switchingLanguageRecaptionsEverythingAndKeepsThePage() {
        Window w(true);
        w.Poll();
        w.Click("Btn_Macro_1");
        w.Click("Btn_Lang2_4");
        QCOMPARE(w.form->languageIndex(), 2);
        QCOMPARE(w.form->currentPage(), 4);
        QVERIFY(w.c().Find("Gb_Delay"));
        QVERIFY(w.c().Find("Gb_Delay")->isVisibleTo(w.form.get()));
        for (int n = 1; n <= 4; ++n) {
            // Captions are compared with language table 2 rather than fixed strings, so the test
            // holds whatever text the table carries.
            QCOMPARE(w.Caption(QString("Btn_Apply_%1").arg(n)), Text(2, "Str001"));
            QCOMPARE(w.c().ArtOf(QString("Img_Lang2_%1").arg(n)), QString("Lang_03"));
            QCOMPARE(w.c().ArtOf(QString("Img_Lang1_%1").arg(n)), QString("Lang_01"));
        }
        // Key_Standard joins two table strings, each after a space; in set 1 this reads " *
        // Standard Mouse Keys".
        QCOMPARE(w.Caption("Key_Standard"), " " + Text(2, "Str200") + " " + Text(2, "Str201"));
        QCOMPARE(w.Caption("Key1"), Text(2, "Str210"));
        QCOMPARE(w.Caption("Key6"), Text(2, "Str232"));
        QCOMPARE(w.form->applicationTitle(), Text(2, "Title"));
        // Every widget speaks the skin's fonts, hinted alike, pop-up lists too: none falls back
        // to another font.
        for (const QWidget* child : w.form->findChildren<QWidget*>()) {
            QVERIFY2(child->font().families().contains("WenQuanYi Micro Hei"),
                     child->metaObject()->className());
            QCOMPARE(child->font().hintingPreference(), QFont::PreferFullHinting);
        }
        QCOMPARE(w.c().Find("Btn_Apply_1")->font().families().value(0), Text(2, "FontName"));
        // The list rows keep the layout's height through the recolouring of a language switch.
        for (const char* list : {"LB_PCMacroName", "LB_macro"}) {
            // After the recolouring, a list's row height must still equal the layout's
            // macroNameHeight.
            auto* l = w.c().Get<SkinList>(list);
            QVERIFY2(l, list);
            QCOMPARE(l->rowHeight(), w.form->displaySet().colours().macroNameHeight);
        }

        // The gaming view stays on page 1, with its labels named in the new language.
        w.Click("Btn_Second_2");
        // From the gaming view, switching to set 3 must stay on page 1 and use table 3's texts.
        w.Click("Btn_Lang3_1");
        QCOMPARE(w.form->currentPage(), 1);
        QCOMPARE(w.Caption("Key1"), Text(3, "Str210"));
        QCOMPARE(w.Caption("Btn_Read_3"), Text(3, "Str017"));
    }

    // Each case rewrites one key of the shipped ORG1 table, reparses and applies it, then compares
    // the control's place with what the case reckons from that same changed section.
    void aLayoutKeyChangeMovesItsControl() {
        // Expected places are reckoned from the changed table, so they hold for any values.
        using Place = std::function<QRect(const SettingsSection&)>;
        // n reads a numeric key from the section under test, so expected places follow the other
        // values the table ships.
        auto n = [](const SettingsSection& t, const char* key) { return *t.Number(key); };
        struct Case {
            const char* key;
            int value;
            const char* control;
            Place expected; // an empty size: only the position is compared
        };
        const Case cases[] = {
            {"Btn_A2_X", 40, "Btn_Apply_3",
             [&](const auto& t) { return QRect(40, n(t, "Btn_A2_Y"), 110, 27); }},
            {"Btn_B4_Y", 170, "Btn_Adv_2", // the label is inset by the two spaces
             [&](const auto& t) {
                 // Btn_Adv_2 sits at Btn_B4_X plus Btn_Space_F and is 110 wide less both spaces;
                 // with spaces of 5 and 5 it would start at X + 5 and be 100 wide.
                 return QRect(n(t, "Btn_B4_X") + n(t, "Btn_Space_F"), 170,
                              110 - n(t, "Btn_Space_F") - n(t, "Btn_Space_B"), 30);
             }},
            {"Key7_X", 700, "Img_Key7",
             [&](const auto& t) { return QRect(700, n(t, "Key7_Y"), n(t, "Key_Width"), 27); }},
            {"P2_Y", 150, "Img_P2",
             [&](const auto& t) { return QRect(n(t, "P2_X"), 150, 800, 378); }},
            {"Spd_X", 230, "lbl_Spd3",
             [&](const auto& t) {
                 // With Spd_X 230 and, say, Spd_D 20, lbl_Spd3 must sit at x = 230 + 40 + 4 = 274
                 // and 26 below Spd_Y.
                 return QRect(230 + 2 * n(t, "Spd_D") + 4, n(t, "Spd_Y") + 26, 0, 0);
             }},
            {"MCULEDNum_D", 10, "Img_MCULEDNum_3",
             [&](const auto& t) {
                 // Img_MCULEDNum_3 sits two steps of 26 + D right of MCULEDNum_X; with D set to 10
                 // that is X + 72.
                 return QRect(n(t, "MCULEDNum_X") + 2 * (26 + 10), n(t, "MCULEDNum_Y"), 0, 0);
             }},
            {"Fire2_Y", 120, "Btn_Fire2",
             [&](const auto& t) { return QRect(n(t, "Fire2_X"), 120, 120, 56); }},
        };
        Window w(false);
        // The built-in layout bytes are copied into a string so each case edits its own copy of
        // the shipped text.
        const auto bytes = OpenDataResource("ORG1");
        QVERIFY(bytes);
        const std::string shipped(bytes->begin(), bytes->end());
        for (const Case& k : cases) {
            std::string table = shipped;
            // The key is matched only at the start of a line, so a longer key that merely ends in
            // the same name is not edited.
            const std::string prefix = std::string("\n") + k.key + "=";
            const auto at = table.find(prefix);
            QVERIFY2(at != std::string::npos, k.key);
            // On a last line with no break, end is npos and std::string::replace clamps the count
            // to the string's end, so the whole old value is still replaced.
            const auto end = table.find_first_of("\r\n", at + prefix.size());
            table.replace(at + prefix.size(), end - at - prefix.size(), std::to_string(k.value));
            const SettingsText text = SettingsText::Parse(std::string_view(table));
            const SettingsSection& section = *text.Section("org1");
            // All cases apply to the same window one after another; each starts from the shipped
            // table, so only its one key differs.
            QVERIFY(w.form->displaySet().ApplyDisplaySet(section));
            QWidget* control = w.c().Find(k.control);
            QVERIFY2(control, k.control);
            const QRect expected = k.expected(section);
            QCOMPARE(control->pos(), expected.topLeft());
            // QRect::isEmpty holds for the zero-size rects, so those cases compare the position
            // only.
            if (!expected.isEmpty())
                QCOMPARE(control->size(), expected.size());
        }
    }

    // A table holding only Size_A lacks required keys: applying must fail, name Color_A_R in its
    // detail and leave the window's captions as they were.
    void aBrokenLayoutTableIsRefusedByName() {
        Window w(false);
        const SettingsText text = SettingsText::Parse(std::string_view("[org1]\nSize_A=10\n"));
        const Status applied = w.form->displaySet().ApplyDisplaySet(*text.Section("org1"));
        QVERIFY(!applied);
        QVERIFY(applied.error().detail.find("Color_A_R") != std::string::npos);
        QCOMPARE(w.Caption("Btn_Apply_1"), QString("Apply")); // the window is as it was
    }

    // profile1KeyTexts[1] is button 2; after Apply its text "010200" must appear byte by byte, two
    // hex digits each, as 0x01, 0x02, 0x00 at memory 0x43 to 0x45.
    void applyAfterAChangeReachesTheMouseWithValidChecks() {
        Window w(true);
        w.Poll();
        w.form->state().store.profile1KeyTexts[1] = "010200"; // button 2: right click
        w.Click("Btn_Apply_1");
        QVERIFY(dialogs.messages.isEmpty());
        // After a successful apply, all four copies of the Apply image show BtnS_03.
        for (int n = 1; n <= 4; ++n)
            QCOMPARE(w.c().ArtOf(QString("Img_Apply_%1").arg(n)), QString("BtnS_03"));
        const Bytes& memory = w.mouse->Memory();
        QCOMPARE(int(memory[0x43]), 0x01);
        QCOMPARE(int(memory[0x44]), 0x02);
        QCOMPARE(int(memory[0x45]), 0x00);
        // The first DataBuf-sized bytes of the simulated memory go through LoadWorkingCopy, so the
        // four section checks judge exactly what was written.
        DataBuf image{};
        std::copy_n(memory.begin(), image.size(), image.begin());
        SectionCheckReport report;
        LoadWorkingCopy(image, &report);
        QCOMPARE(report.parameterA, CheckOutcome::Ok);
        QCOMPARE(report.parameterB, CheckOutcome::Ok);
        QCOMPARE(report.profile, CheckOutcome::Ok);
        QCOMPARE(report.fireKey, CheckOutcome::Ok);
        QVERIFY(w.form->isVisible());
    }

    void profilesAreSavedAndAWrongSizeIsRefusedUntouched() {
        Window w(true);
        w.Poll();
        QTemporaryDir dir;
        // The answer has no extension; the saved file must appear as work.bin and be 2048 bytes.
        dialogs.saveAnswer = dir.filePath("work");
        w.Click("Btn_Save_1");
        QVERIFY(dialogs.messages.isEmpty());
        QCOMPARE(QFileInfo(dir.filePath("work.bin")).size(), qint64(2048));

        const QString bad = dir.filePath("short.bin");
        // A 100-byte file is not 2048 bytes; loading it must raise "BIN file type error" and leave
        // the mouse memory and its reload count untouched.
        std::ofstream(bad.toStdString(), std::ios::binary) << std::string(100, 'x');
        const Bytes before = w.mouse->Memory();
        const int reloads = w.mouse->ReloadCount();
        dialogs.openAnswer = bad;
        w.Click("Btn_Load_3");
        QCOMPARE(dialogs.messages, QStringList{"BIN file type error"});
        QCOMPARE(w.mouse->Memory(), before);
        QCOMPARE(w.mouse->ReloadCount(), reloads);
        QVERIFY(!w.form->noDeviceState());
    }

    // Hovering starts the labelRun timer whether or not trEnable is set; ticks are driven by
    // direct calls. When rolling, each tick moves the first character to the end of "Apply" padded
    // with four spaces: "pply    A", then "ply    Ap". Leaving stops the timer and restores the
    // text and the BtnS_01 artwork.
    void captionsRollUnderThePointerWhenTheBrandAsks() {
        for (const bool rolling : {true, false}) {
            auto oem = *LoadOemSettings();
            oem.settings.trEnable = rolling;
            Window w(false, oem);
            SkinLabel* apply = w.c().Label("Btn_Apply_1");
            QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
            QCoreApplication::sendEvent(apply, &enter);
            QVERIFY(w.form->navigation().labelRun()->isActive());
            QCOMPARE(w.c().ArtOf("Img_Apply_4"), QString("BtnS_02"));
            w.form->navigation().LabelRunTimer();
            QCOMPARE(apply->text(), rolling ? QString("pply    A") : QString("Apply"));
            w.form->navigation().LabelRunTimer();
            QCOMPARE(apply->text(), rolling ? QString("ply    Ap") : QString("Apply"));
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(apply, &leave);
            QVERIFY(!w.form->navigation().labelRun()->isActive());
            QCOMPARE(apply->text(), QString("Apply"));
            QCOMPARE(w.c().ArtOf("Img_Apply_4"), QString("BtnS_01"));
        }
        // A disabled label does not roll.
        Window w(false);
        SkinLabel* read = w.c().Label("Btn_Read_1");
        // A disabled label must not start the rolling timer at all.
        read->setEnabled(false);
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(read, &enter);
        QVERIFY(!w.form->navigation().labelRun()->isActive());
    }

    void theMessageDialogIsModalSkinnedAndInTheTablesFont() {
        Window w(false);
        w.form->displaySet().SelectLanguage(2);
        // With no dialog seam set, the real QMessageBox appears; the recording seam is put back
        // right after.
        SetDialogs(nullptr); // the real dialog
        QString title, text, family;
        bool modal = false;
        // This zero-delay timer fires inside the dialog's event loop, reads the box and clicks Ok;
        // its values are checked only after RefreshFormMessagDialog returns.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            QCOMPARE(box->objectName(), QString("FormMessagDialog"));
            modal = box->isModal();
            title = box->windowTitle();
            text = box->text();
            family = box->font().families().value(0);
            QCOMPARE(box->buttons().size(), 1);
            box->button(QMessageBox::Ok)->click();
        });
        w.form->RefreshFormMessagDialog("Fail");
        SetDialogs(&dialogs);
        QVERIFY(modal);
        QCOMPARE(title, Text(2, "Title"));
        QCOMPARE(text, QString("Fail"));
        QCOMPARE(family, Text(2, "FontName"));
    }

    // Pictures are decoded when they first show: whatever is on screen wears its artwork, the
    // one shared copy of it, on every page of every display set.
    void everyShownPictureWearsItsArtworkOnEveryPageOfEverySet() {
        Window w(true);
        w.Poll();
        // Ending on set 1 again also covers returning to a set already shown.
        for (int set : {1, 2, 3, 1}) {
            w.form->displaySet().SelectLanguage(set);
            for (int page = 1; page <= 5; ++page) {
                w.form->navigation().SelectPage(page);
                // Pixmaps are compared by cacheKey, so a label must hold the one shared copy, not
                // merely equal pixels.
                const QPixmap background = SkinKeyedPixmap(QString("L%1_BackGround").arg(set));
                int shown = 0;
                for (SkinLabel* label : w.form->findChildren<SkinLabel*>()) {
                    if (!label->isVisible())
                        continue;
                    const QString name = label->objectName();
                    if (name.startsWith("Img_Base_")) {
                        QCOMPARE(label->pixmap().cacheKey(), background.cacheKey());
                        continue;
                    }
                    const QString art = w.c().ArtOf(name);
                    // Labels with no artwork name are skipped, as are hidden ones above.
                    if (art.isEmpty())
                        continue;
                    const QPixmap expected = SkinPixmap(art);
                    QVERIFY2(!expected.isNull(), qPrintable(art));
                    QVERIFY2(label->pixmap().cacheKey() == expected.cacheKey(),
                             qPrintable(QString("set %1 page %2: %3 should wear %4")
                                            .arg(set)
                                            .arg(page)
                                            .arg(name, art)));
                    ++shown;
                }
                // Each page must show at least six labels with artwork, so a page drawing nothing
                // cannot pass.
                QVERIFY(shown > 5);
            }
        }
    }

    // The window builds pages 2 to 5 when they first show. A page built late, after a read and
    // a language switch, looks control for control as one built with the window.
    void aPageBuiltWhenItFirstShowsLooksAsOneBuiltAtStart() {
        // For each set an eager and a lazy window are built; the lazy one has only page 1, so
        // LB_PCMacroName, on a later page, cannot be found yet.
        for (int set : {1, 2}) {
            Window eager(true);
            Window lazy(true, *LoadOemSettings(), true);
            QVERIFY(lazy.form->pageBuilt(1));
            for (int page = 2; page <= 5; ++page)
                QVERIFY(!lazy.form->pageBuilt(page));
            QVERIFY(lazy.c().Find("LB_PCMacroName") == nullptr);
            // Both windows are polled and switched before any later page shows, so the lazy pages
            // are built after a read and a language switch.
            for (Window* w : {&eager, &lazy}) {
                w->Poll();
                w->form->displaySet().SelectLanguage(set);
            }
            for (int page = 2; page <= 5; ++page) {
                for (Window* w : {&eager, &lazy})
                    w->form->navigation().SelectPage(page);
                QVERIFY(lazy.form->pageBuilt(page));
                const auto controls = eager.form->page(page)->findChildren<QWidget*>();
                QVERIFY(controls.size() > 40);
                for (QWidget* e : controls) {
                    const QString name = e->objectName();
                    // Only named widgets that the eager registry returns for their name are
                    // compared; unnamed or shadowed duplicates are skipped.
                    if (name.isEmpty() || eager.c().Find(name) != e)
                        continue;
                    QWidget* l = lazy.c().Find(name);
                    const QByteArray where =
                        QString("set %1 page %2: %3").arg(set).arg(page).arg(name).toUtf8();
                    QVERIFY2(l != nullptr, where.constData());
                    QVERIFY2(l->geometry() == e->geometry(), where.constData());
                    QVERIFY2(l->isVisibleTo(lazy.form.get()) == e->isVisibleTo(eager.form.get()),
                             where.constData());
                    QVERIFY2(l->isEnabled() == e->isEnabled(), where.constData());
                    QVERIFY2(lazy.c().CaptionOf(name) == eager.c().CaptionOf(name),
                             where.constData());
                    QVERIFY2(lazy.c().ArtOf(name) == eager.c().ArtOf(name), where.constData());
                    QVERIFY2(l->styleSheet() == e->styleSheet(), where.constData());
                    // As they draw: a hidden control takes its style when it first shows.
                    l->ensurePolished();
                    e->ensurePolished();
                    QVERIFY2(l->palette() == e->palette(), where.constData());
                    QVERIFY2(l->font() == e->font(), where.constData());
                }
            }
        }
    }

    // The pages not built yet do not keep the window from working: the assignment menu's
    // "Fire Macro" entry and the controller of page 4 build their pages when asked.
    void pagesNotBuiltYetAreBuiltWhenTheirControllersAreAskedFor() {
        // On a lazy window, asking for the macro page's controller builds page 4 without leaving
        // page 1; OpenGunPage builds page 5 and moves to it.
        Window w(true, *LoadOemSettings(), true);
        w.Poll();
        QVERIFY(!w.form->pageBuilt(4));
        w.form->macroPage();
        QVERIFY(w.form->pageBuilt(4));
        QCOMPARE(w.form->currentPage(), 1);
        QVERIFY(!w.form->pageBuilt(5));
        w.form->OpenGunPage();
        QVERIFY(w.form->pageBuilt(5));
        QCOMPARE(w.form->currentPage(), 5);
        // Once both are built, no control a page controller looks up may be missing.
        QVERIFY2(w.c().missing().isEmpty(), qPrintable(w.c().missing().join(' ')));
    }

    // The pictures decoded ahead at start-up are exactly those the first page shows, with the
    // sliders' artwork that the layout pass hands out.
    void theFirstPageWearsTheArtworkDecodedAhead() {
        // Names are lowercased on both sides so case differences do not matter.
        Window w(false);
        QStringList ahead;
        for (const SkinPrefetch& p : FirstPaintArtwork())
            ahead << p.name.toLower();
        // The slider artwork counts as worn from the start: the layout pass hands it to the
        // sliders, which are not SkinLabels.
        QStringList worn = {"slider_thumb", "slider_ruler"};
        for (SkinLabel* label : w.form->findChildren<SkinLabel*>()) {
            if (!label->isVisible())
                continue;
            const QString name = label->objectName();
            const QString art = name.startsWith("Img_Base_") ? "L1_BackGround" : w.c().ArtOf(name);
            if (art.isEmpty())
                continue;
            QVERIFY2(ahead.contains(art.toLower()), qPrintable(name + " wears " + art));
            worn << art.toLower();
        }
        // The check runs both ways: every visible artwork is decoded ahead, and everything decoded
        // ahead is shown.
        for (const QString& art : ahead)
            QVERIFY2(worn.contains(art), qPrintable(art + " is decoded ahead but not shown"));
    }

    // Skipped unless ORLN7A_SCREENSHOTS names a folder; then one PNG per set and page, plus one of
    // the menus.
    void screenshotsOfEveryPage() {
        Window w(true);
        w.Poll();
        const QString dir = qEnvironmentVariable("ORLN7A_SCREENSHOTS");
        if (dir.isEmpty())
            QSKIP("ORLN7A_SCREENSHOTS is not set");
        QDir().mkpath(dir);
        for (int set = 1; set <= 3; ++set) {
            w.form->displaySet().SelectLanguage(set);
            for (int page = 1; page <= 5; ++page) {
                w.form->navigation().SelectPage(page);
                QVERIFY(w.form->grab().save(
                    QString("%1/window-set%2-page%3.png").arg(dir).arg(set).arg(page)));
            }
        }
        // The assignment menus as they float over page 1, main menu and a submenu.
        w.form->navigation().SelectPage(1);
        // Clicking Key1 opens the assignment menu and hovering Key_Special opens a submenu for the
        // last grab.
        w.Click("Key1");
        w.Hover("Key_Special");
        QVERIFY(w.form->grab().save(QString("%1/window-menus.png").arg(dir)));
    }
};

// QTEST_MAIN supplies main, which creates the application and runs every slot; the moc include is
// needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(WindowTest)
#include "window_test.moc"
